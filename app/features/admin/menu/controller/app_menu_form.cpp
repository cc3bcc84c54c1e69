// The item form of AppMenuController: its state, checks, filling from an item, and sending it to the
// backend as a new item or a change, the answer written into the menu cache.

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/widgets/menu_card_texts.h"

#include "app_services/menu_cache.h"
#include "core/models/response_model/menu/common_menu_res.h"
#include "core/utils/api_base_url.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/image_upload.h"
#include "services/network/kept_image_upload.h"
#include "services/network/plain_http_client.h"

#include <QPointer>
#include <vector>

namespace
{

const QString kLabel = QStringLiteral("label");
const QString kQty = QStringLiteral("qty");
const QString kPrice = QStringLiteral("price");

// The trimmed text as a whole decimal number; none when it is not one.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isBlank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

// A row without a quantity is refused only where the quantity is required (see isQuantityRequired).
AppMenuController::VariantErrors variantRowErrors(const MenuVariants &row, bool quantityRequired)
{
    AppMenuController::VariantErrors errors{{kLabel, QString()}, {kQty, QString()}, {kPrice, QString()}};
    if (isBlank(row.label))
        errors[kLabel] = trKey(QStringLiteral("enterLabel"));
    if (isBlank(row.quantityDesc) && quantityRequired)
        errors[kQty] = trKey(QStringLiteral("enterQty"));
    if (!row.price || !(*row.price > 0))
        errors[kPrice] = trKey(QStringLiteral("enterPrice"));
    return errors;
}

bool hasAny(const AppMenuController::VariantErrors &errors)
{
    for (const QString &message : errors)
        if (!message.isEmpty())
            return true;
    return false;
}

// Replaces the value and notifies the observers even when the new value equals the old one.
template <class T> void assignAndNotify(QProperty<T> &property, T value)
{
    if (property.value() == value)
        property = T{};
    property = std::move(value);
}

// The kept images first, downloaded side by side, then the picked files, in the order the picker shows
// them. Every download is waited for before a failure is passed on.
QCoro::Task<QList<UploadFile>> imageParts(PlainHttpClient &http, QStringList kept, QList<PickedImage> picked)
{
    std::vector<QCoro::Task<UploadFile>> downloads;
    for (const QString &address : kept)
        downloads.push_back(keptImageUpload(http, address, apiBaseUrl()));
    QList<UploadFile> parts;
    std::exception_ptr failure;
    for (auto &download : downloads) {
        try {
            parts.append(co_await std::move(download));
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    for (const PickedImage &file : picked)
        parts.append(imageUpload(file));
    co_return parts;
}

// The category the edited item is shown with: the listed one with its `_id`, else with its name, else its
// own (named "Unknown" when it has no name).
Category formCategory(const std::optional<Category> &own, const QList<Category> &listed)
{
    if (own && own->id)
        for (const Category &category : listed)
            if (category.id == own->id)
                return category;
    if (own && own->name)
        for (const Category &category : listed)
            if (category.name == own->name)
                return category;
    Category shown;
    if (own)
        shown.id = own->id;
    shown.name = own && own->name ? *own->name : QStringLiteral("Unknown");
    return shown;
}

} // namespace

void AppMenuController::clearErrors()
{
    nameError = QString();
    categoryError = QString();
    preparationTimeError = QString();
    variantErrors = QList<VariantErrors>();
}

void AppMenuController::resetController()
{
    clearErrors();
    nameController = QString();
    descriptionController = QString();
    preparationTimeController = QStringLiteral("15");
    pickedFiles = QList<PickedImage>();
    existingImageUrls = QStringList();
    isAvailable = false;
    foodType = QStringLiteral("veg");
    selectedCategory = std::nullopt;
    selectedMenuItem = std::nullopt;
    setVariantList({MenuVariants{}});
    isEditMode = false;
}

void AppMenuController::setVariantList(QList<MenuVariants> rows)
{
    assignAndNotify(variantList, std::move(rows));
}

void AppMenuController::setVariantErrors(QList<VariantErrors> errors)
{
    assignAndNotify(variantErrors, std::move(errors));
}

bool AppMenuController::validateMenuForm()
{
    clearErrors();
    bool valid = true;
    if (nameController.value().trimmed().isEmpty()) {
        nameError = trKey(QStringLiteral("enterMenuItemName"));
        valid = false;
    }
    const std::optional<Category> category = selectedCategory.value();
    if (!category || !category->id) {
        categoryError = trKey(QStringLiteral("enterCategories"));
        valid = false;
    }
    if (wholeNumber(preparationTimeController.value()).value_or(0) < 1) {
        preparationTimeError = trKey(QStringLiteral("enterMenuPreparationTime"));
        valid = false;
    }
    QList<VariantErrors> rows;
    const QList<MenuVariants> &rowsShown = variantList.value();
    for (qsizetype i = 0; i < rowsShown.size(); ++i) {
        rows.append(variantRowErrors(rowsShown.at(i), isQuantityRequired(i)));
        valid = valid && !hasAny(rows.last());
    }
    setVariantErrors(rows);
    if (!valid)
        UserFeedback::instance().showMessage(QStringLiteral("Please fill all required fields"));
    return valid;
}

bool AppMenuController::isQuantityRequired(qsizetype row) const
{
    // A stored variant without a quantity saves as it is; a new row, or one that had a quantity, needs one.
    const std::optional<MenuItem> edited = isEditMode.value() ? selectedMenuItem.value() : std::nullopt;
    return !(edited && row < edited->variants.size() && isBlank(edited->variants.at(row).quantityDesc));
}

MenuForm AppMenuController::menuFormFields() const
{
    Json rows = Json::array();
    for (const MenuVariants &row : variantList.value())
        rows.push_back(row.toJson());
    const std::optional<Category> category = selectedCategory.value();
    MenuForm form;
    form.name = nameController.value().trimmed();
    form.categoryId = category ? category->id.value_or(QString()) : QString();
    form.preparationTime = wholeNumber(preparationTimeController.value()).value_or(15);
    form.description = descriptionController.value().trimmed();
    form.variants = QString::fromStdString(rows.dump());
    form.isAvailable = isAvailable.value();
    form.foodType = foodType.value();
    return form;
}

PlainHttpClient &AppMenuController::imageHttp()
{
    if (!_imageHttp)
        _imageHttp = new PlainHttpClient(this);
    return *_imageHttp;
}

QCoro::Task<> AppMenuController::createMenu()
{
    return submitMenu(false);
}

QCoro::Task<> AppMenuController::updateMenu()
{
    return submitMenu(true);
}

QCoro::Task<> AppMenuController::submitMenu(bool update)
{
    if (_saving || !validateMenuForm())
        co_return;
    const QString itemId =
        selectedMenuItem.value() ? selectedMenuItem.value()->id.value_or(QString()) : QString();
    if (update && itemId.isEmpty())
        co_return;
    QPointer<AppMenuController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    Helpers::hideKeyboard();
    _saving = true;
    const MenuForm form = menuFormFields();
    // A change sends the kept images again with the new ones, so adding a picture loses none.
    const QStringList kept = update ? existingImageUrls.value() : QStringList();
    std::optional<MenuItem> saved;
    std::exception_ptr failure;
    {
        BusyScope busy(feedback);
        try {
            const QList<UploadFile> files = co_await imageParts(imageHttp(), kept, pickedFiles.value());
            if (!self)
                co_return;
            CreateMenuResponse answer;
            if (update)
                answer = co_await api().updateMenu(itemId, form, files);
            else
                answer = co_await api().createMenu(form, files);
            saved = answer.menuItem;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (self)
        _saving = false;
    if (failure) {
        feedback.showError(failure);
        co_return;
    }
    if (self)
        co_await afterAccepted(*saved, update);
}

QCoro::Task<> AppMenuController::afterAccepted(MenuItem saved, bool update)
{
    QPointer<AppMenuController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    try {
        co_await _saveToMenuCache(saved);
    } catch (...) {
        // The backend holds the item: the form is done all the same, and the cache is fetched afresh.
        devLog(QStringLiteral("⚠️ The saved menu item could not be cached; refreshing the menu"));
        if (isOnline())
            GuardedZone::spawn(MenuCache::instance().refreshCompleteMenu());
    }
    if (!self)
        co_return;
    _reloadMenu();
    GuardedZone::spawn(getCategoryList());
    if (!update)
        resetController();
    Q_EMIT formDone();
    if (!update)
        feedback.showMessage(trKey(QStringLiteral("menuItmeCreatedSuccess")));
}

QCoro::Task<> AppMenuController::_saveToMenuCache(MenuItem item)
{
    if (item.categoryId && item.categoryId->id && !item.categoryId->name)
        for (const Category &category : categoryList.value())
            if (category.id == item.categoryId->id) {
                item.categoryId = category;
                break;
            }
    co_await MenuCache::instance().upsert(item);
}

void AppMenuController::onAddMenuTap()
{
    resetController();
    Navigator::instance().to(PageRoutes::addMenu);
}

void AppMenuController::onEditMenuTap(const MenuItem &item)
{
    selectedMenuItem = item;
    onEditMenuTap();
}

void AppMenuController::onEditMenuTap()
{
    const std::optional<MenuItem> item = selectedMenuItem.value();
    if (!item)
        return;
    isEditMode = true;
    nameController = item->name.value_or(QString());
    descriptionController = item->description.value_or(QString());
    isAvailable = item->isAvailable.value_or(false);
    foodType = item->foodType.value_or(QStringLiteral("veg"));
    // The minutes its card shows: a stored 0 or none stands for the usual 15.
    preparationTimeController = QString::number(shownPreparationMinutes(*item));
    pickedFiles = QList<PickedImage>();
    existingImageUrls = QStringList(item->imageUrls);
    selectedCategory = formCategory(item->categoryId, categoryList.value());
    setVariantList(item->variants.isEmpty() ? QList<MenuVariants>{MenuVariants{}} : item->variants);
    Navigator::instance().to(PageRoutes::addMenu);
}
