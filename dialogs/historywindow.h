// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class KerboService;
class KerboSettings;
class ServiceReply;
class UploadHistory;
struct HistoryEntry;

namespace Ui {
class HistoryWindow;
}

// The upload history in a window: each upload with its small picture, title, date, address
// and expiry; the chosen one's address is copied or opened, the screenshot deleted on the
// service (after the user confirms it), or the entry removed from the list only. How many
// uploads the history keeps is set here too.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryWindow(UploadHistory* history, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // The list shows the history's entries in its order; this chooses one by its key.
    void select(const QString& key);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void fill();
    void copyChosen();
    void openChosen();
    void askToDelete();
    void removeChosen();
    void limitChosen(int limit);

private:
    const HistoryEntry* chosen() const;
    void updateButtons();
    void deleteOnService(const QString& key);
    // The request whose outcome the window waits for now.
    ServiceReply* await(ServiceReply* reply);
    void failed(const QString& headline, const QString& details);

    UploadHistory* m_history;
    KerboService* m_service;
    KerboSettings* m_settings;
    Ui::HistoryWindow* m_ui;
    QPointer<ServiceReply> m_pending;
};
