// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "group.h"
#include "uploadedscreenshot.h"

#include <QList>
#include <QObject>
#include <QString>

// The outcome of one request to the service, for the caller that made it alone: the only way
// to hear it. Each of KerboService's requests returns one, which emits the signals of its kind
// of request and then goes away with its request client; a caller that keeps a pointer holds
// it in a QPointer.
//
// A failure message is the service's own text, "Could not reach the service at <address>:
// <reason>" for a failed transfer, or empty when the service refused without a word.
class ServiceReply : public QObject
{
    Q_OBJECT

public:
    explicit ServiceReply(const QString& address, QObject* parent)
        : QObject(parent)
        , m_address(address)
    {}

    // The service address the request went to.
    QString address() const { return m_address; }

    // Whether the failure message it told is the service's own text (the reply's "message"
    // element), and not Kerbo's (a failed transfer, or a reply without what was asked for).
    bool messageFromService() const { return m_messageFromService; }
    void setMessageFromService(bool fromService) { m_messageFromService = fromService; }

signals:
    void logged();
    void notlogged(QString message);
    void posted(QString url);
    // With posted: everything the service said about the new screenshot.
    void uploaded(UploadedScreenshot screenshot);
    void postprogress(qint64 progress, qint64 total);
    void notposted(QString message);
    void getgroups(QList<Group> groups);
    void getgroupsfail(QString message);
    void getversion(int version);
    void deleted(QString id);
    void notdeleted(QString message);

private:
    QString m_address;
    bool m_messageFromService = false;
};
