#pragma once
// A plain analytics card: a bold title over rows of a label and a value.

#include <QFrame>
#include <QList>
#include <QPair>

class AnalyticsSummaryCard : public QFrame
{
    Q_OBJECT
public:
    using Rows = QList<QPair<QString, QString>>;
    AnalyticsSummaryCard(const QString &name, const QString &title, const Rows &rows,
                         QWidget *parent = nullptr);
};
