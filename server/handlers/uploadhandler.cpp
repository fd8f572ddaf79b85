#include "uploadhandler.h"

#include "apireply.h"
#include "authenticator.h"
#include "codec.h"
#include "database.h"
#include "formdata.h"
#include "groupstore.h"
#include "log.h"
#include "picturefiles.h"
#include "screenshotstore.h"
#include "sessioncrypto.h"
#include "utf8.h"
#include "xmlwriter.h"

#include <charconv>
#include <ctime>

namespace kerbo {

namespace {

constexpr std::size_t kIdBytes = 12;

std::optional<std::int64_t> parseGroupId(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

HttpResponse UploadHandler::handle(const HttpRequest& request)
{
    const auto fields = FormData::parse(request.body);
    if (!fields) {
        return apiMessage(messages::kMalformed);
    }
    const auto auth = m_authenticator.authenticate(request, *fields);
    if (!auth.account) {
        return apiMessage(auth.refusal);
    }
    const std::string& stream = fields->value("stream");
    if (stream.empty()) {
        return apiMessage(messages::kNoPicture);
    }
    const auto picture = codec::base64Decode(stream);
    if (!picture) {
        return apiMessage(messages::kBadBase64);
    }
    const PngCheck png = m_validator.check(*picture);
    if (png.result == PngCheck::Result::TooLarge) {
        return apiMessage(messages::kTooLarge);
    }
    if (png.result != PngCheck::Result::Valid) {
        return apiMessage(messages::kNotPng);
    }
    const auto groupId = parseGroupId(fields->value("groupId"));
    if (!groupId) {
        return apiMessage(messages::kBadGroupId);
    }
    const std::string title = utf8::sanitize(fields->value("title"));
    const std::string description = utf8::sanitize(fields->value("description"));
    if (utf8::length(title) > kMaxTitleLength) {
        return apiMessage(messages::kTitleTooLong);
    }
    if (utf8::length(description) > kMaxDescriptionLength) {
        return apiMessage(messages::kDescriptionTooLong);
    }
    if (*groupId != 0) {
        auto lock = m_db.lock();
        if (!GroupStore(m_db).belongsTo(*groupId, auth.account->id)) {
            return apiMessage(messages::kForeignGroup);
        }
    }

    ScreenshotRecord record;
    record.id = SessionCrypto::randomId(kIdBytes);
    record.accountId = auth.account->id;
    record.groupId = *groupId;
    record.title = title;
    record.description = description;
    record.width = static_cast<int>(png.width);
    record.height = static_cast<int>(png.height);
    record.size = static_cast<std::int64_t>(picture->size());
    record.createdAt = std::int64_t(std::time(nullptr));

    // The file is whole on disk before its row exists: a crash in between leaves at worst a
    // file without a row, which the next start removes.
    std::string error;
    if (!m_files.write(record.id, *picture, error)) {
        m_log.write("cannot write picture " + record.id + ": " + error);
        return apiMessage(messages::kStoreFailed);
    }
    try {
        auto lock = m_db.lock();
        ScreenshotStore(m_db).add(record);
    } catch (const DatabaseError& e) {
        m_files.remove(record.id);
        m_log.write(std::string("cannot record picture: ") + e.what());
        return apiMessage(messages::kStoreFailed);
    }
    HttpResponse response = HttpResponse::xml(
        XmlWriter("response").element("url", m_publicUrl + "/s/" + record.id).finish());
    response.logNote = "upload " + record.id + " by " + auth.account->email + " (" +
                       std::to_string(png.width) + "x" + std::to_string(png.height) + ", " +
                       std::to_string(picture->size()) + " bytes)";
    return response;
}

} // namespace kerbo
