#pragma once
// The customer support page: a header ("Customer Support", "Help 247"), the three contact cards and the
// frequently asked questions. CustomerSupportDesktop is the wide layout, as a page or (`embedded`) inside
// the settings panel; CustomerSupportMobile the narrow one under its own app bar; AdminSupportScreen chooses
// between them by the window's width. Every text is looked up as a translation key.

#include "features/admin/support/support_contacts.h"

#include <QWidget>

class CustomerSupportDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerSupportDesktop(bool embedded, SupportContacts contacts = SupportContacts::configured(),
                                    QWidget *parent = nullptr);
};

class CustomerSupportMobile : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerSupportMobile(SupportContacts contacts = SupportContacts::configured(),
                                   QWidget *parent = nullptr);
};

class AdminSupportScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AdminSupportScreen(QWidget *parent = nullptr);
};
