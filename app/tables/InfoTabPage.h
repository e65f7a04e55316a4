#ifndef INFOTABPAGE_H
#define INFOTABPAGE_H

#include "ReportSpace.h"

// The page of one client-information table: its data table ("Info_" + the id
// of the table's own description row) with the table's lock state and the
// column operations on its stored description. A locked page starts no
// editor; an unlocked one starts one on double click.
class InfoTabPage : public ReportSpace
{
    Q_OBJECT

public:
    explicit InfoTabPage(const QString &infoName, QWidget *parent = nullptr);

    QString infoName() const;
    void setInfoName(const QString &infoName);
    bool isLocked() const;
    void setLocked(bool locked);
    void loadLockState();
    void setCellByColumnName(int row, const QString &columnName, const QString &text);
    void scrollBottomThenTop();

    bool hasColumn(const QString &name) override;
    bool createColumn(const QString &name) override;
    bool renameCurrentColumn(const QString &name) override;
    bool deleteCurrentColumn() override;
    void resetSearchCursor() override;
    void setupPage() override;
    void reloadModel() override;
    // Each column as wide as its header and the texts of its first rows need,
    // but never wider than the page.
    void fitColumns();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_infoName;
    bool m_locked = false;
};

#endif // INFOTABPAGE_H
