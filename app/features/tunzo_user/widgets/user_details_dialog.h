#pragma once
// The guest's WhatsApp-and-name form: asks for both the first time a feature needs them, explains why,
// stores them, connects the customer's live events (through `reach`) and hands them to the caller.

#include "features/tunzo_user/widgets/guest_reach.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class AppTextField;
class UserInvoiceController;

class UserDetailsDialog : public QWidget
{
    Q_OBJECT
public:
    using OnSubmit = std::function<void(const QString &name, const QString &mobile)>;
    UserDetailsDialog(GuestReach reach, const QString &purpose, OnSubmit onSubmit,
                      const std::optional<QString> &mobile, const std::optional<QString> &name,
                      QWidget *parent = nullptr);

    void submit();

private:
    GuestReach _reach;
    OnSubmit _onSubmit;
    AppTextField *_name;
    AppTextField *_mobile;
};

UserDetailsDialog *showUserDetailsDialog(const GuestReach &reach, const QString &purpose,
                                         UserDetailsDialog::OnSubmit onSubmit,
                                         const std::optional<QString> &mobile,
                                         const std::optional<QString> &name);
void showUserDetailsDialogForInvoice(const GuestReach &reach, UserInvoiceController *controller);
