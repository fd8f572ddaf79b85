// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboservice.h"

#include "formencoder.h"
#include "kerborestclient.h"
#include "kerbosettings.h"
#include "pngencoder.h"
#include "servicereply.h"
#include "uploadbody.h"
#include "xmlreply.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDomElement>
#include <QDomNodeList>
#include <QPointer>

namespace {
// Searches the whole document in document order, so the element may sit at any depth. When there
// is none, item(0) gives a null node and the result is a null element whose text() is "", which
// lets callers either test isNull() or read the text directly.
QDomElement firstElement(const QDomDocument& document, const QString& tag)
{
    return document.elementsByTagName(tag).item(0).toElement();
}

// Looks only below parent, which keeps repeated blocks apart: each group gets its own id and
// title, not those of the first group in the document.
QDomElement firstElement(const QDomElement& parent, const QString& tag)
{
    return parent.elementsByTagName(tag).item(0).toElement();
}

// A missing element or a text that is not a base-10 number reads as 0.
int numberIn(const QDomElement& element)
{
    return element.isNull() ? 0 : element.text().toInt();
}
} // namespace

KerboService* KerboService::instance()
{
    // Held weakly: the application object owns the service, and deletes it when it goes.
    static QPointer<KerboService> s_instance;
    // The QPointer turns null when the application object deletes the service, so a later call
    // makes a new one instead of returning a dangling pointer. The application object has to exist
    // by the first call, or the service gets no parent to delete it.
    if (!s_instance)
        s_instance = new KerboService(QCoreApplication::instance());
    return s_instance;
}

KerboService::KerboService(QObject* parent)
    : QObject(parent)
{
    // Registered so that signals carrying these types also work over queued connections, which
    // copy their arguments through the meta-type system.
    qRegisterMetaType<Group>();
    qRegisterMetaType<QList<Group>>();
    qRegisterMetaType<UploadedScreenshot>();
}

KerboService::~KerboService() = default;

QString KerboService::baseUrl() const
{
    if (!m_testBaseUrl.isEmpty())
        return m_testBaseUrl;
    return KerboSettings::instance()->serviceUrl();
}

void KerboService::setBaseUrl(const QString& url)
{
    m_testBaseUrl = url;
}

bool KerboService::isLogged() const
{
    return m_session.isValid();
}

bool KerboService::canUseGroups() const
{
    return m_session.canUseGroups();
}

void KerboService::logOut()
{
    // Replacing the whole object drops the email and password together with the session id, so
    // none of them can be combined with a later session.
    m_session = ServiceSession();
}

// Prepares a request without starting it: the caller still has to call get() or post() on the
// client. The outcome is connected here, before the transfer begins, and runs through finish().
KerboRestClient* KerboService::newClient(FailureSignal fail, Reader read)
{
    auto* client = new KerboRestClient(this);
    // The caller's reply lives with the client: both go once the outcome has been told.
    new ServiceReply(baseUrl(), client);
    connect(client, &KerboRestClient::onRequestFinished, this,
            [this, fail, read = std::move(read)](const QString& response, KerboRestClient* self) {
                finish(response, self, fail, read);
            });
    return client;
}

ServiceReply* KerboService::replyOf(KerboRestClient* client)
{
    // newClient() gives each client one ServiceReply as a direct child. It can be found until the
    // deleteLater() in finish() takes effect.
    return client->findChild<ServiceReply*>(QString(), Qt::FindDirectChildrenOnly);
}

// Settles a request in a fixed order: a transfer that brought nothing back, then a "message"
// element, then the request's own reader. The first that applies decides the outcome.
void KerboService::finish(const QString& response, KerboRestClient* client, FailureSignal fail,
                          const Reader& read)
{
    // Deletion waits for the event loop, so the client and its reply stay valid for the signals
    // emitted below.
    client->deleteLater();
    ServiceReply* reply = replyOf(client);
    // An error alone is not enough: when a body came with it, the body is parsed, so that the
    // service's own "message" is told rather than the general text.
    if (fail && response.isEmpty() && !client->errorString().isEmpty()) {
        emit(reply->*fail)(tr("Could not reach the service at %1: %2")
                               .arg(reply->address(), client->errorString()));
        return;
    }
    const QDomDocument document = XmlReply::parse(response);
    if (fail) {
        if (const QDomElement message = firstElement(document, "message"); !message.isNull()) {
            // Set before the signal, so that a slot can already tell the service's words from a
            // text made here.
            reply->setMessageFromService(true);
            emit(reply->*fail)(message.text());
            return;
        }
    }
    // No value means the reader has already emitted the success. An empty string is still a
    // failure, only one without a text.
    if (const std::optional<QString> failure = read(document, reply); failure && fail)
        emit(reply->*fail)(*failure);
}

ServiceReply* KerboService::login(const QString& email, const QString& password)
{
    FormEncoder query;
    query.add("email", email);
    query.add("password", password);
    // The session goes with the credentials that obtained it, whatever other log-ins were
    // made meanwhile; it replaces the current one only once the service has accepted them.
    KerboRestClient* client =
        newClient(&ServiceReply::notlogged,
                  [this, email, password](const QDomDocument& document,
                                          ServiceReply* reply) -> std::optional<QString> {
                      const QDomElement login = firstElement(document, "login");
                      // An empty "login" element counts as a refusal, and m_session keeps its
                      // earlier value.
                      if (login.isNull() || login.text().isEmpty())
                          return QString();
                      // Stored before logged() is emitted, so a slot can start a request that
                      // needs the session straight away. A missing account type is stored as 0.
                      m_session = {login.text(), email, password,
                                   numberIn(firstElement(document, "accountType"))};
                      emit reply->logged();
                      return std::nullopt;
                  });
    // The path is added to the address held by the reply, the same one finish() names if the
    // service cannot be reached.
    client->get(replyOf(client)->address() + "/api2/user/login", query.encoded());
    return replyOf(client);
}

ServiceReply* KerboService::getGroups()
{
    FormEncoder query;
    query.add("sessionId", m_session.sessionId);
    KerboRestClient* client =
        newClient(&ServiceReply::getgroupsfail,
                  [](const QDomDocument& document, ServiceReply* reply) -> std::optional<QString> {
                      const QDomNodeList elements = document.elementsByTagName("group");
                      // A reply without groups is a failure, so getgroups() never carries an empty
                      // list.
                      if (elements.isEmpty())
                          return tr("Something went wrong");
                      QList<Group> groups;
                      groups.reserve(elements.size());
                      for (int i = 0; i < elements.size(); ++i) {
                          const QDomElement element = elements.item(i).toElement();
                          groups.append({numberIn(firstElement(element, "id")),
                                         firstElement(element, "title").text()});
                      }
                      emit reply->getgroups(groups);
                      return std::nullopt;
                  });
    client->get(replyOf(client)->address() + "/api2/groups", query.encoded(), m_session.email,
                m_session.password);
    return replyOf(client);
}

ServiceReply* KerboService::postScreenshot(const QString& title, const QString& description,
                                           const QPixmap& picture, int groupId, int expiresIn)
{
    // The picture is encoded before the request starts, and the caller waits for it. Base64 makes
    // 4 characters of every 3 bytes, so a PNG of 3,000,000 bytes becomes 4,000,000 characters.
    const QByteArray body =
        UploadBody::build(m_session.sessionId, title, description,
                          PngEncoder::encode(picture.toImage()).toBase64(), groupId, expiresIn);

    KerboRestClient* client = newClient(
        &ServiceReply::notposted,
        [](const QDomDocument& document, ServiceReply* reply) -> std::optional<QString> {
            const QDomElement url = firstElement(document, "url");
            if (url.isNull())
                return QString();
            UploadedScreenshot uploaded;
            uploaded.url = url.text();
            uploaded.pictureUrl = firstElement(document, "picture").text();
            uploaded.id = firstElement(document, "id").text();
            // Without this check a missing element would read as 0 and give 1 January 1970 as the
            // expiry. The value counts seconds in UTC: 86400 is midnight on 2 January 1970.
            if (const QDomElement expires = firstElement(document, "expires"); !expires.isNull())
                uploaded.expires =
                    QDateTime::fromSecsSinceEpoch(expires.text().toLongLong(), Qt::UTC);
            // The history has it before anyone shows the address.
            emit reply->uploaded(uploaded);
            emit reply->posted(url.text());
            return std::nullopt;
        });
    ServiceReply* reply = replyOf(client);
    // Connected before post(), so no progress is missed.
    connect(client, &KerboRestClient::onRequestProcess, reply, &ServiceReply::postprogress);
    client->post(reply->address() + "/api2/screenshot", body, m_session.email, m_session.password);
    return reply;
}

ServiceReply* KerboService::deleteScreenshot(const QString& id)
{
    FormEncoder body;
    body.add("sessionId", m_session.sessionId);
    body.add("id", id);
    KerboRestClient* client =
        newClient(&ServiceReply::notdeleted,
                  [](const QDomDocument& document, ServiceReply* reply) -> std::optional<QString> {
                      const QDomElement deleted = firstElement(document, "deleted");
                      // The "deleted" element is the only proof of success. Any other reply
                      // without a "message" ends in notdeleted() with an empty text.
                      if (deleted.isNull())
                          return QString();
                      emit reply->deleted(deleted.text());
                      return std::nullopt;
                  });
    ServiceReply* reply = replyOf(client);
    client->post(reply->address() + "/api2/screenshot/delete", body.encoded(), m_session.email,
                 m_session.password);
    return reply;
}

ServiceReply* KerboService::getVersion()
{
    // With no failure signal, finish() passes even an empty response to the reader. An unreachable
    // service therefore ends in getversion(0), as does a reply without a "version" element.
    KerboRestClient* client = newClient(
        nullptr, [](const QDomDocument& document, ServiceReply* reply) -> std::optional<QString> {
            emit reply->getversion(numberIn(firstElement(document, "version")));
            return std::nullopt;
        });
    // Sends neither session nor credentials, so it works before any log-in.
    client->get(replyOf(client)->address() + "/api2/version", QByteArray());
    return replyOf(client);
}
