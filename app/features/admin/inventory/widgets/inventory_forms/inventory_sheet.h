#pragma once
// How the stock page opens its forms: a centred dialog (at most 460 by 680, scrolling) on windows at least
// 1024 wide, a bottom sheet with a drag handle on narrower ones.

#include "core/models/inventory/inventory_item.h"
#include "gui/theme/app_theme.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;

// Shows the form; the navigator owns it from here.
void showInventorySheet(QWidget *form);
// Closes the sheet that holds the form.
void closeInventorySheet(QWidget *form);

void openInventoryItemForm(std::optional<InventoryItem> item = std::nullopt);
void openInventoryAdjust(const InventoryItem &item);
void openInventoryWastage(const InventoryItem &item);

// Pieces shared by the two forms.
namespace InventoryFormParts
{
// Bold title, optional grey subtitle, and a close button that closes the sheet without saving.
QWidget *sheetHeader(QWidget *form, const QString &title, const QString &subtitle = {});
QWidget *fieldTitle(const QString &text);
struct ChoiceOptions {
    QColor colour = AppTheme::primary;
    std::function<QString(const QString &)> labelOf; // the option (translated when asked) when none
    bool toggleable = true;
    bool translate = true;
};
// One chip per option; a tap reports its option, or none for the selected chip when toggleable.
QWidget *choiceChips(const QStringList &options, const std::optional<QString> &value,
                     std::function<void(std::optional<QString>)> onSelect, const ChoiceOptions &settings);
QWidget *fullWidthButton(const QString &text, const QColor &colour, std::function<void()> onPressed);
// Puts `content` in place of whatever the host held.
void replaceContent(QWidget *host, QWidget *content);
} // namespace InventoryFormParts
