// SPDX-License-Identifier: GPL-3.0-or-later
#include "uploadhandler.h"

#include "apireply.h"
#include "authenticator.h"
#include "codec.h"
#include "formstream.h"
#include "log.h"
#include "sessioncrypto.h"
#include "store.h"
#include "utf8.h"
#include "workpool.h"
#include "xmlwriter.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <set>

namespace kerbo {

namespace {

// Takes an upload from its first form bytes to a stored screenshot. An UploadReader lives for one
// request: FormStream calls it back with pieces of fields, it signs the sender in, decodes the
// picture as it arrives and at the end hands account, fields and picture to storeLater. A pool job
// then runs store, which checks the picture and fields, books the bytes against the quota, commits
// the draft and builds the XML answer. The bookings are shared by all jobs of the handler, under a
// mutex.
constexpr std::size_t kIdBytes = 12;

// An empty text means no group and gives 0. The whole text must be a number that fits: "12" gives
// 12, while "12x" and an overflowing value give nullopt.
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

// The expiry's moment, 0 for none, or nullopt when the choice is not offered.
std::optional<std::int64_t> expiryOf(const std::string& text, std::int64_t now)
{
    if (text.empty() || text == "0") {
        return 0;
    }
    std::int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // A number alone is not enough, it must be one of the choices: "3600" gives now + 3600, "7200"
    // gives nullopt.
    for (const std::int64_t choice : UploadHandler::kExpiryChoices) {
        if (seconds == choice) {
            return now + seconds;
        }
    }
    return std::nullopt;
}

std::string megabytes(std::int64_t bytes)
{
    // Adding half of 2^20 rounds to the nearest tenth: 1000000 bytes give 10524288 / 1048576 = 10
    // tenths, shown as "1.0"; without it they would show as "0.9".
    const std::int64_t tenths = (bytes * 10 + (1 << 20) / 2) / (1 << 20);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The reader of one upload's form.
class UploadReader : public RequestReader
{
public:
    // The form's callback captures this, so a reader must stay where it was constructed.
    UploadReader(UploadHandler& handler, HttpRequest head)
        : m_handler(handler)
        , m_head(std::move(head))
        , m_form([this](const std::string& key, std::string_view piece, bool end) {
            return field(key, piece, end);
        })
    {
        // Kerbo announces the body's length: the picture's room is taken at once (its pages
        // are only touched, and counted, as the bytes arrive) instead of growing by copies.
        const auto length = m_head.header("content-length");
        // Four Base64 characters carry three bytes, so a length of 4000 gives 3000. Lengths of 12
        // digits or more give 0, which means no room is taken ahead; the number can therefore not
        // overflow.
        m_expectedPicture =
            length.size() < 12 ? std::strtoull(length.c_str(), nullptr, 10) / 4 * 3 : 0;
    }

    std::optional<HttpResponse> take(std::string_view piece) override
    {
        // A failed feed ends the upload early with the refusal a callback left, or with the
        // "malformed" message; nullopt asks for more of the body.
        if (!m_form.feed(piece)) {
            return answer();
        }
        return std::nullopt;
    }

    void finish(Responder respond) override
    {
        if (!m_form.finish()) {
            respond(answer());
            return;
        }
        // Reached without an account when the session id did not come before the picture, or when
        // there was no picture field.
        if (!m_account && !authenticate()) {
            respond(answer());
            return;
        }
        if (!m_pendingStream.empty()) {
            const std::string text = std::move(m_pendingStream);
            // A moved-from string has no promised content, so it is emptied explicitly; otherwise
            // held() could count the text a second time beside the decoded picture.
            m_pendingStream = std::string();
            m_picture.reserve(text.size() / 4 * 3);
            m_decoder.feed(text, m_picture);
        }
        // A missing field and one that decodes cleanly to nothing both count as no picture. When
        // nothing was decoded but the decoder cannot finish, the Base64 refusal below applies
        // instead.
        if (!m_streamSeen || (m_picture.empty() && m_decoder.finish())) {
            respond(apiMessage(messages::kNoPicture));
            return;
        }
        if (!m_decoder.finish()) {
            respond(apiMessage(messages::kBadBase64));
            return;
        }
        // The connection keeps the body's share of memory until it has answered, so uploads
        // waiting for the pool still count against the body budget.
        m_handler.storeLater(std::move(*m_account), std::move(m_fields), std::move(m_picture),
                             std::move(respond));
    }

    // Counts bytes actually kept, not capacity, so the room reserved ahead for the picture does
    // not weigh here until it is filled.
    std::uint64_t held() const override
    {
        return m_picture.size() + m_pendingStream.size() + m_fields.sessionId.size() +
               m_fields.title.size() + m_fields.description.size() + m_fields.groupId.size() +
               m_fields.expiresIn.size();
    }

    // Stays true after finish has moved the account out, because the optional itself is not reset.
    bool authenticated() const override { return m_account.has_value(); }

private:
    // The most kept of a text field: far more than the longest valid title or description, so
    // a cut value is still refused as too long.
    static constexpr std::size_t kMaxFieldBytes = 64u << 10;

    // Callbacks set m_answer before they return false; without one, the form itself was at fault.
    HttpResponse answer() const { return m_answer ? *m_answer : apiMessage(messages::kMalformed); }

    // Uses the session id gathered so far, so it must be complete. A refusal is left in m_answer
    // for answer() to give.
    bool authenticate()
    {
        auto result = m_handler.authenticator().authenticate(m_head, m_fields.sessionId);
        if (!result.account) {
            m_answer = apiMessage(result.refusal);
            return false;
        }
        m_account = std::move(result.account);
        return true;
    }

    // Called piece by piece, with end set on a value's last piece. A key enters m_complete only
    // then, so the pieces of a first value are joined while a repeated field is ignored.
    bool field(const std::string& key, std::string_view piece, bool end)
    {
        if (key == "stream") {
            return stream(piece, end);
        }
        std::string* value = key == "sessionId"     ? &m_fields.sessionId
                             : key == "title"       ? &m_fields.title
                             : key == "description" ? &m_fields.description
                             : key == "groupId"     ? &m_fields.groupId
                             : key == "expiresIn"   ? &m_fields.expiresIn
                                                    : nullptr;
        // The first value of a field counts, as FormData reads it; unknown fields are dropped.
        if (!value || m_complete.count(key)) {
            return true;
        }
        // The inner min keeps the subtraction from going below zero. With 65530 bytes held, 6 more
        // of a 100-byte piece are kept and the rest is dropped.
        value->append(piece.substr(0, kMaxFieldBytes - std::min(kMaxFieldBytes, value->size())));
        if (end) {
            m_complete.insert(key);
        }
        return true;
    }

    bool stream(std::string_view piece, bool end)
    {
        if (m_streamDone) {
            return true;
        }
        if (!m_streamSeen) {
            m_streamSeen = true;
            // The sender is checked before any of the picture is kept, when its session id
            // came first; otherwise the text waits (in the small share of memory open to
            // unknown senders) until the end of the form.
            if (m_complete.count("sessionId")) {
                if (!authenticate()) {
                    return false;
                }
                m_picture.reserve(std::min<std::uint64_t>(m_expectedPicture, kMaxPicture));
            }
        }
        // Set before the two ways part, so that a second picture field is ignored whether or not
        // the sender is known yet.
        m_streamDone = end;
        // Authentication is tried only at the picture's first piece. A session id that comes later
        // changes nothing here: all the text is gathered and decoded in finish.
        if (!m_account) {
            m_pendingStream.append(piece);
            return true;
        }
        if (!m_decoder.feed(piece, m_picture)) {
            m_answer = apiMessage(messages::kBadBase64);
            return false;
        }
        return true;
    }

    // Limits only the room reserved ahead, not the picture's size: an 11-digit content length
    // could otherwise ask for about 75 GB.
    static constexpr std::uint64_t kMaxPicture = 1ull << 30;

    UploadHandler& m_handler;
    HttpRequest m_head;
    FormStream m_form;
    UploadHandler::Fields m_fields;
    std::set<std::string> m_complete;
    std::optional<Account> m_account;
    std::optional<HttpResponse> m_answer;
    std::uint64_t m_expectedPicture = 0;
    bool m_streamSeen = false;
    bool m_streamDone = false;
    std::string m_pendingStream;
    codec::Base64Decoder m_decoder;
    std::string m_picture;
};

} // namespace

// The reader keeps a reference to this handler, which must outlive it.
std::unique_ptr<RequestReader> UploadHandler::reader(HttpRequest head)
{
    return std::make_unique<UploadReader>(*this, std::move(head));
}

void UploadHandler::storeLater(Account account, Fields fields, std::string picture,
                               Responder respond)
{
    // The job owns account, fields and picture, since the reader may be gone when it runs. The
    // responder is copied so that it can still answer when the pool refuses the job.
    const bool queued =
        m_pool.post([this, respond, account = std::move(account), fields = std::move(fields),
                     picture = std::move(picture)] { respond(store(account, fields, picture)); });
    if (!queued) {
        respond(apiMessage(messages::kBusy));
    }
}

HttpResponse UploadHandler::store(const Account& account, const Fields& fields,
                                  const std::string& picture)
{
    // The picture goes to the disk while it is checked; a refused one is dropped again.
    const std::string id = SessionCrypto::randomId(kIdBytes);
    std::unique_ptr<PictureDraft> draft = m_store.startPicture(id, picture);
    const PngCheck png = m_validator.check(picture);
    if (png.result == PngCheck::Result::TooLarge) {
        return apiMessage(messages::kTooLarge);
    }
    if (png.result != PngCheck::Result::Valid) {
        return apiMessage(messages::kNotPng);
    }
    const auto groupId = parseGroupId(fields.groupId);
    if (!groupId) {
        return apiMessage(messages::kBadGroupId);
    }
    const std::string title = utf8::sanitize(fields.title);
    const std::string description = utf8::sanitize(fields.description);
    // Measured after sanitizing, on the text that will be stored; a length of exactly 500 still
    // passes.
    if (utf8::length(title) > kMaxTitleLength) {
        return apiMessage(messages::kTitleTooLong);
    }
    if (utf8::length(description) > kMaxDescriptionLength) {
        return apiMessage(messages::kDescriptionTooLong);
    }
    // Group 0 means none and has no owner to check.
    if (*groupId != 0 && !m_store.groupBelongsTo(*groupId, account.id)) {
        return apiMessage(messages::kForeignGroup);
    }
    // One reading of the clock serves both times, so a lifetime of 3600 lies exactly 3600 seconds
    // after createdAt.
    const auto now = std::int64_t(std::time(nullptr));
    const auto expiresAt = expiryOf(fields.expiresIn, now);
    if (!expiresAt) {
        return apiMessage(messages::kBadExpiry);
    }
    const auto size = static_cast<std::int64_t>(picture.size());
    // Booked last, after every other check, so the refusals above have nothing to give back.
    if (auto refusal = reserve(account, size)) {
        return apiMessage(*refusal);
    }
    // Gives the booking back on every way out from here, be it success, a failed commit or an
    // exception. It is declared only after reserve has succeeded, because release must match a
    // booking of the same size.
    struct Release
    {
        UploadHandler& handler;
        const Account& account;
        std::int64_t size;
        ~Release() { handler.release(account, size); }
    } booked{*this, account, size};

    ScreenshotRecord record;
    record.id = id;
    record.accountId = account.id;
    record.groupId = *groupId;
    record.title = title;
    record.description = description;
    record.width = static_cast<int>(png.width);
    record.height = static_cast<int>(png.height);
    record.size = size;
    record.createdAt = now;
    record.expiresAt = *expiresAt;

    // The client learns only whether the store was busy or failed; the store's own words go to the
    // log.
    try {
        draft->commit(record);
    } catch (const StoreBusy& e) {
        m_log.write(std::string("cannot store picture now: ") + e.what());
        return apiMessage(messages::kBusy);
    } catch (const StoreError& e) {
        m_log.write(std::string("cannot store picture: ") + e.what());
        return apiMessage(messages::kStoreFailed);
    }
    // Beside the page's address, which every client reads, the picture's own address and the
    // id that a delete names; a client that does not know them passes over them.
    const std::string page = m_publicUrl + "/s/" + record.id;
    XmlWriter reply("response");
    reply.element("url", page).element("picture", page + ".png").element("id", record.id);
    // A screenshot that never expires has no such element, rather than one holding 0.
    if (record.expiresAt != 0) {
        reply.element("expires", record.expiresAt);
    }
    HttpResponse response = HttpResponse::xml(reply.finish());
    response.logNote = "upload " + record.id + " by " + account.email + " (" +
                       std::to_string(png.width) + "x" + std::to_string(png.height) + ", " +
                       std::to_string(picture.size()) + " bytes)";
    return response;
}

std::optional<std::string> UploadHandler::reserve(const Account& account, std::int64_t bytes)
{
    // kDefaultQuota is a marker, not a size: it selects the server's default. A quota of 0 or less
    // means no limit, though the bytes are still booked.
    const std::int64_t quota = account.quotaBytes == Account::kDefaultQuota
                                   ? static_cast<std::int64_t>(m_defaultQuota)
                                   : account.quotaBytes;
    std::lock_guard lock(m_reservedMutex);
    std::int64_t& reserved = m_reserved[account.id];
    if (quota > 0) {
        // The lock is held from this sum to the booking, so two uploads cannot both claim the same
        // room. With a quota of 100, 90 stored and 8 booked, an upload of 2 fits exactly and one
        // of 3 is refused.
        const std::int64_t used = m_store.storageUsed(account.id) + reserved;
        if (used + bytes > quota) {
            // The operator[] above may have just created this entry; removing it keeps the map to
            // accounts with uploads under way. The reference is dead afterwards and must not be
            // used.
            if (reserved == 0) {
                m_reserved.erase(account.id);
            }
            std::string text = messages::kOverQuota;
            // The message must contain both %1 and %2, as replace throws when find comes back
            // without a match. The amount shown as used includes the bookings.
            text.replace(text.find("%1"), 2, megabytes(used));
            text.replace(text.find("%2"), 2, megabytes(quota));
            return text;
        }
    }
    reserved += bytes;
    return std::nullopt;
}

void UploadHandler::release(const Account& account, std::int64_t bytes)
{
    std::lock_guard lock(m_reservedMutex);
    const auto it = m_reserved.find(account.id);
    // The subtraction happens inside the condition; the entry goes when the account's last booking
    // is returned.
    if (it != m_reserved.end() && (it->second -= bytes) <= 0) {
        m_reserved.erase(it);
    }
}

} // namespace kerbo
