#include "kerboservice.h"

#include "formencoder.h"
#include "kerborestclient.h"
#include "kerbosettings.h"
#include "pngencoder.h"
#include "servicereply.h"
#include "uploadbody.h"
#include "xmlreply.h"

#include <QDebug>
#include <QDomElement>
#include <QDomNodeList>

namespace {
KerboService* s_instance = nullptr;

QDomElement firstElement(const QDomDocument& document, const QString& tag)
{
    return document.elementsByTagName(tag).item(0).toElement();
}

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
    if (!s_instance)
        s_instance = new KerboService;
    return s_instance;
}

KerboService::KerboService()
{
    qRegisterMetaType<Group>();
    qRegisterMetaType<QList<Group>>();
    if (s_instance)
        qDebug() << "You cann't create instance of KerboService";
}

KerboService::~KerboService()
{
    if (s_instance == this)
        s_instance = nullptr;
}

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
    return !m_sessionId.isEmpty();
}

bool KerboService::canUseGroups() const
{
    return (m_accountType & 1) || (m_accountType & 4);
}

KerboRestClient* KerboService::newClient(ReplySlot slot)
{
    auto* client = new KerboRestClient;
    // The caller's reply lives with the client: both go once the outcome has been told.
    new ServiceReply(baseUrl(), client);
    connect(client, &KerboRestClient::onRequestFinished, this, slot);
    return client;
}

ServiceReply* KerboService::replyOf(KerboRestClient* client)
{
    return client->findChild<ServiceReply*>(QString(), Qt::FindDirectChildrenOnly);
}

QString KerboService::transferFailure(const QString& response, KerboRestClient* client)
{
    if (!response.isEmpty() || client->errorString().isEmpty())
        return QString();
    return tr("Could not reach the service at %1: %2")
        .arg(replyOf(client)->address(), client->errorString());
}

void KerboService::logOut()
{
    m_sessionId.clear();
    m_accountType = 0;
}

ServiceReply* KerboService::login(const QString& email, const QString& password)
{
    m_email = email;
    m_password = password;
    FormEncoder query;
    query.add("email", email);
    query.add("password", password);
    KerboRestClient* client = newClient(&KerboService::onLogin);
    m_loginsSent.insert(client, {email, password});
    client->get(replyOf(client)->address() + "/api2/user/login", query.encoded());
    return replyOf(client);
}

ServiceReply* KerboService::getGroups()
{
    FormEncoder query;
    query.add("sessionId", m_sessionId);
    KerboRestClient* client = newClient(&KerboService::onGetGroups);
    client->get(replyOf(client)->address() + "/api2/groups", query.encoded(), m_email, m_password);
    return replyOf(client);
}

ServiceReply* KerboService::postScreenshot(const QString& title, const QString& description,
                                           const QPixmap& picture, int groupId)
{
    const QByteArray body = UploadBody::build(
        m_sessionId, title, description, PngEncoder::encode(picture.toImage()).toBase64(), groupId);

    KerboRestClient* client = newClient(&KerboService::onPostScreenshot);
    ServiceReply* own = replyOf(client);
    connect(client, &KerboRestClient::onRequestProcess, this, &KerboService::onPostProgress);
    connect(client, &KerboRestClient::onRequestProcess, own, &ServiceReply::postprogress);
    client->post(own->address() + "/api2/screenshot", body, m_email, m_password);
    return own;
}

ServiceReply* KerboService::getVersion()
{
    KerboRestClient* client = newClient(&KerboService::onGetVersion);
    client->get(replyOf(client)->address() + "/api2/version", QByteArray());
    return replyOf(client);
}

void KerboService::onLogin(QString response, KerboRestClient* client)
{
    client->deleteLater();
    const Credentials sent = m_loginsSent.take(client);
    ServiceReply* own = replyOf(client);
    const auto fail = [&](const QString& text) {
        emit own->notlogged(text);
        emit notlogged(text);
    };
    if (const QString failure = transferFailure(response, client); !failure.isEmpty()) {
        fail(failure);
        return;
    }
    const QDomDocument reply = XmlReply::parse(response);
    const QDomElement message = firstElement(reply, "message");
    if (!message.isNull()) {
        fail(message.text());
        return;
    }
    const QDomElement login = firstElement(reply, "login");
    if (login.isNull()) {
        fail(QString());
        return;
    }
    m_sessionId = login.text();
    m_accountType = numberIn(firstElement(reply, "accountType"));
    m_email = sent.email;
    m_password = sent.password;
    if (!isLogged()) {
        fail(QString());
        return;
    }
    emit own->logged();
    emit logged();
}

void KerboService::onPostScreenshot(QString response, KerboRestClient* client)
{
    client->deleteLater();
    ServiceReply* own = replyOf(client);
    const auto fail = [&](const QString& text) {
        emit own->notposted(text);
        emit notposted(text);
    };
    if (const QString failure = transferFailure(response, client); !failure.isEmpty()) {
        fail(failure);
        return;
    }
    const QDomDocument reply = XmlReply::parse(response);
    const QDomElement message = firstElement(reply, "message");
    if (!message.isNull()) {
        fail(message.text());
        return;
    }
    const QDomElement url = firstElement(reply, "url");
    if (url.isNull()) {
        fail(QString());
        return;
    }
    emit own->posted(url.text());
    emit posted(url.text());
}

void KerboService::onPostProgress(qint64 progress, qint64 total)
{
    emit postprogress(progress, total);
}

void KerboService::onGetGroups(QString response, KerboRestClient* client)
{
    client->deleteLater();
    ServiceReply* own = replyOf(client);
    const auto fail = [&](const QString& text) {
        emit own->getgroupsfail(text);
        emit getgroupsfail(text);
    };
    if (const QString failure = transferFailure(response, client); !failure.isEmpty()) {
        fail(failure);
        return;
    }
    const QDomDocument reply = XmlReply::parse(response);
    const QDomElement message = firstElement(reply, "message");
    if (!message.isNull()) {
        fail(message.text());
        return;
    }
    const QDomNodeList elements = reply.elementsByTagName("group");
    if (elements.isEmpty()) {
        fail(QStringLiteral("Something went wrong"));
        return;
    }
    QList<Group> groups;
    groups.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.item(i).toElement();
        groups.append(
            {numberIn(firstElement(element, "id")), firstElement(element, "title").text()});
    }
    emit own->getgroups(groups);
    emit getgroups(groups);
}

void KerboService::onGetVersion(QString response, KerboRestClient* client)
{
    client->deleteLater();
    const int version = numberIn(firstElement(XmlReply::parse(response), "version"));
    emit replyOf(client)->getversion(version);
    emit getversion(version);
}
