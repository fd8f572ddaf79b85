#include "kerboservice.h"

#include "formencoder.h"
#include "kerborestclient.h"
#include "kerbosettings.h"
#include "pngencoder.h"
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
    connect(client, &KerboRestClient::onRequestFinished, this, slot);
    return client;
}

void KerboService::login(const QString& email, const QString& password)
{
    m_email = email;
    m_password = password;
    FormEncoder query;
    query.add("email", email);
    query.add("password", password);
    newClient(&KerboService::onLogin)->get(baseUrl() + "/api2/user/login", query.encoded());
}

void KerboService::getGroups()
{
    FormEncoder query;
    query.add("sessionId", m_sessionId);
    newClient(&KerboService::onGetGroups)
        ->get(baseUrl() + "/api2/groups", query.encoded(), m_email, m_password);
}

void KerboService::postScreenshot(const QString& title, const QString& description,
                                  const QPixmap& picture, int groupId)
{
    const QByteArray body = UploadBody::build(
        m_sessionId, title, description, PngEncoder::encode(picture.toImage()).toBase64(), groupId);

    KerboRestClient* client = newClient(&KerboService::onPostScreenshot);
    connect(client, &KerboRestClient::onRequestProcess, this, &KerboService::onPostProgress);
    client->post(baseUrl() + "/api2/screenshot", body, m_email, m_password);
}

void KerboService::getVersion()
{
    newClient(&KerboService::onGetVersion)->get(baseUrl() + "/api2/version", QByteArray());
}

void KerboService::onLogin(QString response, KerboRestClient* client)
{
    client->deleteLater();
    const QDomDocument reply = XmlReply::parse(response);
    const QDomElement message = firstElement(reply, "message");
    if (!message.isNull()) {
        emit notlogged(message.text());
        return;
    }
    const QDomElement login = firstElement(reply, "login");
    if (login.isNull()) {
        emit notlogged(QString());
        return;
    }
    m_sessionId = login.text();
    m_accountType = numberIn(firstElement(reply, "accountType"));
    if (isLogged())
        emit logged();
    else
        emit notlogged(QString());
}

void KerboService::onPostScreenshot(QString response, KerboRestClient* client)
{
    client->deleteLater();
    const QDomDocument reply = XmlReply::parse(response);
    const QDomElement message = firstElement(reply, "message");
    if (!message.isNull()) {
        emit notposted(message.text());
        return;
    }
    const QDomElement url = firstElement(reply, "url");
    if (url.isNull())
        emit notposted(QString());
    else
        emit posted(url.text());
}

void KerboService::onPostProgress(qint64 progress, qint64 total)
{
    emit postprogress(progress, total);
}

void KerboService::onGetGroups(QString response, KerboRestClient* client)
{
    client->deleteLater();
    const QDomDocument reply = XmlReply::parse(response);
    const QDomElement message = firstElement(reply, "message");
    if (!message.isNull()) {
        emit getgroupsfail(message.text());
        return;
    }
    const QDomNodeList elements = reply.elementsByTagName("group");
    if (elements.isEmpty()) {
        emit getgroupsfail(QStringLiteral("Something went wrong"));
        return;
    }
    QList<Group> groups;
    groups.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.item(i).toElement();
        groups.append(
            {numberIn(firstElement(element, "id")), firstElement(element, "title").text()});
    }
    emit getgroups(groups);
}

void KerboService::onGetVersion(QString response, KerboRestClient* client)
{
    client->deleteLater();
    emit getversion(numberIn(firstElement(XmlReply::parse(response), "version")));
}
