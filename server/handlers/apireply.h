// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httptypes.h"

#include <string>

namespace kerbo {

// The texts of every refusal, in one place, so handlers and tests agree on them.
namespace messages {
inline constexpr const char* kWrongLogin = "Wrong e-mail or password";
inline constexpr const char* kTooManyLogins = "Too many failed log-ins. Try again in %1 seconds.";
inline constexpr const char* kSessionExpired = "Your session has expired. Please log in again.";
inline constexpr const char* kNoGroups = "This account cannot use upload groups";
inline constexpr const char* kNoPicture = "No picture was sent";
inline constexpr const char* kBadBase64 = "The picture is not valid Base64";
inline constexpr const char* kNotPng = "The picture is not a valid PNG image";
inline constexpr const char* kTooLarge = "The picture is too large";
inline constexpr const char* kForeignGroup = "This group does not belong to your account";
inline constexpr const char* kBadGroupId = "The group id is not a number";
inline constexpr const char* kTitleTooLong = "The title is too long";
inline constexpr const char* kDescriptionTooLong = "The description is too long";
inline constexpr const char* kMalformed = "The request is malformed";
inline constexpr const char* kStoreFailed = "The picture could not be stored. Please try again.";
inline constexpr const char* kBusy = "The service is busy. Please try again in a moment.";
inline constexpr const char* kInternal = "The service could not complete the request";
inline constexpr const char* kNoGroupTitle = "No group";
inline constexpr const char* kBadExpiry = "The expiry is not one of the offered choices";
inline constexpr const char* kOverQuota =
    "The picture does not fit in your account's storage (%1 of %2 MB used)";
inline constexpr const char* kNoSuchScreenshot =
    "There is no such screenshot. It may have been deleted already or have expired.";
inline constexpr const char* kForeignScreenshot = "This screenshot belongs to another account";
} // namespace messages

// A refusal of the API: a "message" element with status 200, because the client treats every
// HTTP error status as a failed transfer and would never show the text.
HttpResponse apiMessage(const std::string& text);

} // namespace kerbo
