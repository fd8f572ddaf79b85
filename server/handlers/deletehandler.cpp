// SPDX-License-Identifier: GPL-3.0-or-later
#include "deletehandler.h"

#include "apireply.h"
#include "authenticator.h"
#include "formdata.h"
#include "picturefiles.h"
#include "store.h"
#include "workpool.h"
#include "xmlwriter.h"

namespace kerbo {

// Deletes one screenshot on behalf of the account that sends the request. handle() moves the work
// to the pool and answers busy itself when the pool refuses the job. remove() checks the form, the
// log-in and the id in that order, then lets the store decide by id and account.
void DeleteHandler::handle(const HttpRequest& request, Responder respond)
{
    // The credentials and the delete both need the store: all of it on the pool.
    const bool queued = m_pool.post([this, request, respond] { respond(remove(request)); });
    if (!queued) {
        respond(apiMessage(messages::kBusy));
    }
}

HttpResponse DeleteHandler::remove(const HttpRequest& request)
{
    const auto fields = FormData::parse(request.body);
    if (!fields) {
        return apiMessage(messages::kMalformed);
    }
    auto result = m_authenticator.authenticate(request, fields->value("sessionId"));
    if (!result.account) {
        return apiMessage(result.refusal);
    }
    const std::string id = fields->value("id");
    // Checked before the store is asked; a malformed id gets the same answer as an unknown one.
    if (!PictureFiles::isValidId(id)) {
        return apiMessage(messages::kNoSuchScreenshot);
    }
    // Every outcome but Deleted returns from the switch, so the reply below stands for a finished
    // delete.
    switch (m_store.deleteScreenshot(id, result.account->id)) {
    case DeleteOutcome::Deleted:
        break;
    case DeleteOutcome::NotOwner:
        return apiMessage(messages::kForeignScreenshot);
    case DeleteOutcome::NotFound:
        return apiMessage(messages::kNoSuchScreenshot);
    }
    HttpResponse response =
        HttpResponse::xml(XmlWriter("response").element("deleted", id).finish());
    response.logNote = "delete " + id + " by " + result.account->email;
    return response;
}

} // namespace kerbo
