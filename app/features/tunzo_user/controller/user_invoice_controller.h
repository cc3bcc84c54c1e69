#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <qcorotask.h>

class UserInvoiceController : public QObject
{
    Q_OBJECT

public:
    explicit UserInvoiceController(QObject *parent = nullptr);

    QString customerNameField;
    QString customerMobileField;

    QCoro::Task<void> fetchInvoices(const QString &mobile);
};
