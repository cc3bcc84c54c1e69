/*
 * Works on a cart held by the caller: the functions change the lines they are given and keep no
 * state. The variant chosen by variantFor can be handed to add, which uses find to decide between
 * raising a line and appending one.
 */
#include "features/admin/manual_bill/controller/counter_bill_cart.h"

namespace CounterBillCart
{

QString dishKey(const MenuItem &item)
{
    return item.id.value_or(QString());
}

std::optional<MenuVariants> variantFor(const MenuItem &item, const std::optional<MenuVariants> &given,
                                       const RememberedVariants &remembered)
{
    if (given)
        return given;
    if (const auto found = remembered.constFind(dishKey(item)); found != remembered.cend())
        return *found;
    if (!item.variants.isEmpty())
        return item.variants.first();
    return std::nullopt;
}

qsizetype find(const Lines &lines, const std::optional<QString> &id, const std::optional<QString> &label)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const CartMenuItem &line = lines.at(i);
        // A line without a variant and a line whose variant has no label both count as having no
        // label, so they can match each other.
        const std::optional<QString> lineLabel = line.variant ? line.variant->label : std::nullopt;
        if (line.id == id && lineLabel == label)
            return i;
    }
    return -1;
}

void add(Lines &lines, const MenuItem &item, const std::optional<MenuVariants> &variant)
{
    const std::optional<QString> label = variant ? variant->label : std::nullopt;
    if (const qsizetype at = find(lines, item.id, label); at >= 0) {
        // Only the quantity grows; the line keeps the name, image and price it was first added
        // with.
        ++lines[at].quantity;
        return;
    }
    CartMenuItem line;
    line.id = item.id;
    line.name = item.name;
    line.variant = variant;
    line.imageUrls = {item.imageUrls.isEmpty() ? QString() : item.imageUrls.first()};
    line.quantity = 1;
    // A missing price becomes 0 here without complaint, so refusing an unpriced dish is up to the
    // caller.
    line.price = variant ? variant->price.value_or(0) : 0;
    lines.append(line);
}

void takeOne(Lines &lines, qsizetype index)
{
    if (index < 0 || index >= lines.size())
        return;
    // Quantity 3 becomes 2, while quantity 1 removes the line, so no line is left at 0.
    if (lines.at(index).quantity <= 1)
        lines.removeAt(index);
    else
        --lines[index].quantity;
}

CartMenuItem customLine(const QString &name, int quantity, const QString &label, double price, qint64 nowMs)
{
    CartMenuItem line;
    // The caller's time sets the identifier apart: nowMs 1500 gives CUSTOM_1500.
    line.id = QStringLiteral("CUSTOM_") + QString::number(nowMs);
    line.name = name.trimmed().isEmpty() ? QStringLiteral("Custom Item") : name.trimmed();
    MenuVariants variant;
    variant.label = label.trimmed().isEmpty() ? QStringLiteral("Custom") : label.trimmed();
    variant.price = price;
    line.variant = variant;
    line.quantity = quantity;
    line.price = price;
    return line;
}

} // namespace CounterBillCart
