// SPDX-License-Identifier: GPL-3.0-or-later
#include "groupshandler.h"

#include "apireply.h"
#include "authenticator.h"
#include "formdata.h"
#include "store.h"
#include "xmlwriter.h"

namespace kerbo {

HttpResponse GroupsHandler::handle(const HttpRequest& request)
{
    const auto fields = FormData::parse(request.query);
    if (!fields) {
        return apiMessage(messages::kMalformed);
    }
    const auto auth = m_authenticator.authenticate(request, fields->value("sessionId"));
    if (!auth.account) {
        return apiMessage(auth.refusal);
    }
    if (!canUseGroups(auth.account->accountType)) {
        return apiMessage(messages::kNoGroups);
    }
    std::vector<UploadGroup> groups = m_store.groupsOf(auth.account->id);
    // The client keeps its upload button disabled without a group, so an account that has
    // none yet is offered the upload without a group (id 0).
    if (groups.empty()) {
        groups.push_back({0, messages::kNoGroupTitle});
    }
    XmlWriter xml("response");
    xml.open("groups");
    for (const UploadGroup& group : groups) {
        xml.open("group").element("id", group.id).element("title", group.title).close();
    }
    return HttpResponse::xml(xml.finish());
}

} // namespace kerbo
