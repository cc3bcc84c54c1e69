#pragma once
// The menu screens' controller. List side: the complete menu read once from the menu cache and kept in
// memory, every page, search and filter computed from it on the client, the category list, and deleting
// an item or switching its availability online or, without a connection, in the menu cache with the request
// waiting in the outbox. Form side (app_menu_form.cpp): the one item form of the application, its checks,
// and creating or changing an item as a multipart form (online only), the answer written into the menu
// cache. Registered permanently by an admin sign-in (or by the menu page when none is); removed at sign-out.
//
//   auto *menu = Get::find<AppMenuController>();
//   menu->onSearch(QStringLiteral("pa"));          // reloads page 1 from memory
//   co_await menu->updateMenuAvailability(item);    // the row changes at once
//   menu->onEditMenuTap(item);                      // fills the form and opens it

#include "core/models/response_model/category/category_response.h"
#include "core/models/response_model/menu/menu_response.h"
#include "core/utils/pagination_mixin.h"
#include "features/admin/menu/controller/menu_page_filter.h"
#include "platform/picked_image.h"
#include "services/network/http_request.h"
#include "sync/saved_offline_text.h"

#include <QMap>
#include <QObject>
#include <QProperty>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;
class MenuListModel;
class PlainHttpClient;
class SyncController;
struct MenuForm;

class AppMenuController : public QObject, public PaginationMixin
{
    Q_OBJECT
public:
    struct Options {
        ApiService *api = nullptr;        // the shared REST client's when none
        std::function<int()> windowWidth; // the main window's logical width when none
    };

    inline static const QString categorySection = QStringLiteral("Category");
    inline static const QString availabilitySection = QStringLiteral("Availability");
    inline static const QString offlineText = savedOfflineText();

    explicit AppMenuController(QObject *parent = nullptr);
    explicit AppMenuController(Options options, QObject *parent = nullptr);
    ~AppMenuController() override;

    // Loads the categories and page 1 (with the loader), neither awaited.
    void onInit();
    void onClose();

    // The page on show (desktop) or every page loaded so far (narrow window); the menu screens render it.
    MenuListModel *menuModel() const { return _model; }
    const QList<MenuItem> &menuList() const;
    const QList<MenuItem> &visibleMenuList() const { return menuList(); }

    // The translated texts of the two availability options.
    static QString availableText();
    static QString unavailableText();
    static QStringList filterSections() { return {categorySection, availabilitySection}; }

    QProperty<QList<Category>> categoryList;
    QProperty<int> allMenuCount{0};
    QProperty<QString> searchQuery;
    // The search field's text; resetFilters empties it.
    QProperty<QString> searchText;
    QProperty<QList<Category>> selectedCategories;
    QProperty<QStringList> selectedAvailability;
    QProperty<QString> selectedFilterSection{categorySection};
    QProperty<bool> isFilterPanelOpen{false};
    QProperty<std::optional<MenuItem>> selectedMenuItem;
    // Set by the first build of a menu page; cleared by whoever wants the next build to start afresh.
    bool screenInitialized = false;

    // Page 1 again, after the loads under way when some run (the paging state's reloadFirstPage).
    QCoro::Task<> getMenuList(bool showLoader = true);
    bool isMenuLoading() const { return _menuLoadsAsked > 0; }
    QCoro::Task<> fetchPageData(int page, int size) override;
    // The stored categories first, then the backend's when online.
    QCoro::Task<> getCategoryList();

    // Stores the text; reloads for an empty text or one of at least two characters.
    void onSearch(const QString &text);
    void applyFilters();
    // Clears search and selections and closes the desktop filter panel; no reload.
    void resetFilters();
    bool hasActiveFilters() const;
    void toggleCategory(const Category &category);
    void toggleAvailability(const QString &option);
    // Asks the chip row to scroll back to its start.
    void scrollChipsToStart() { Q_EMIT chipsScrollToStartRequested(); }

    // ---- the item form: add and edit share it; `isEditMode` chooses ----

    // The texts of the name, preparation-time and description fields.
    QProperty<QString> nameController;
    QProperty<QString> preparationTimeController{QStringLiteral("15")};
    QProperty<QString> descriptionController;
    // Only its `_id` is sent.
    QProperty<std::optional<Category>> selectedCategory;
    QProperty<QString> foodType{QStringLiteral("veg")}; // "veg" or "non_veg"
    // Sent with the item; the form has no control for it, so a new item is sent as not available.
    QProperty<bool> isAvailable{false};
    // The priced rows in display order; never empty while the form is shown.
    QProperty<QList<MenuVariants>> variantList{QList<MenuVariants>{MenuVariants{}}};
    // Images picked since the form opened, not yet uploaded.
    QProperty<QList<PickedImage>> pickedFiles;
    // Addresses of the edited item's images that the user kept.
    QProperty<QStringList> existingImageUrls;
    QProperty<bool> isEditMode{false};
    // The message under each field; empty means none.
    QProperty<QString> nameError;
    QProperty<QString> categoryError;
    QProperty<QString> preparationTimeError;
    // One map per variant row, by position, with the keys "label", "qty" and "price".
    using VariantErrors = QMap<QString, QString>;
    QProperty<QList<VariantErrors>> variantErrors;

    void resetController();
    void clearErrors();
    // True when the form may be sent; sets every message as it goes (all of them at once).
    bool validateMenuForm();
    // Whether row `row` of the variants needs a quantity to be saved (its field carries the required mark).
    bool isQuantityRequired(qsizetype row) const;
    // Validate, then send the form as a new item / as a change of `selectedMenuItem`. Once the backend has
    // accepted it the form is done (formDone), even when the menu cache could not be written.
    QCoro::Task<> createMenu();
    QCoro::Task<> updateMenu();
    bool isSaving() const { return _saving; }
    // Empties the form (an edit form left a moment ago included) and opens it to add an item.
    void onAddMenuTap();
    // Fills the form from `selectedMenuItem` and opens the form page.
    void onEditMenuTap();
    // Makes `item` the one to edit, then as above.
    void onEditMenuTap(const MenuItem &item);
    // Replace the lists and tell their observers even when they look the same.
    void setVariantList(QList<MenuVariants> rows);
    void setVariantErrors(QList<VariantErrors> errors);
    // Completes the item's category from `categoryList` and writes the item into the menu cache.
    QCoro::Task<> _saveToMenuCache(MenuItem item);
    // The text fields of the multipart form, in the backend's field order.
    MenuForm menuFormFields() const;

    QCoro::Task<> deleteMenu(MenuItem item);
    QCoro::Task<> updateMenuAvailability(MenuItem item);
    // Drops the in-memory menu, reloads page 1 without the loader, refreshes the counter bill's menu.
    void _reloadMenu();
    QCoro::Task<> _saveAvailability(QString itemId, bool isAvailable);

    // The filter of the current selections and search text.
    MenuPageFilter currentFilter() const;

Q_SIGNALS:
    void chipsScrollToStartRequested();
    // A create or update was accepted: the open form page closes.
    void formDone();
    // The loads asked for have ended (whatever their outcome).
    void menuLoaded();

private:
    QCoro::Task<QList<MenuItem>> _loadAllMenu();
    QCoro::Task<> submitMenu(bool update);
    QCoro::Task<> afterAccepted(MenuItem saved, bool update);
    PlainHttpClient &imageHttp();
    void _handleMenuResponse(const MenuResponse &response, bool usedCategories, bool usedAvailability);
    QCoro::Task<> deleteOffline(QString itemId);
    // Queues the change; when it cannot be queued the row goes back to `before` and the user is told.
    QCoro::Task<> saveAvailabilityOffline(QString itemId, bool isAvailable, std::optional<bool> before);
    // Writes the flag into the shown row and the in-memory menu.
    void showAvailability(const QString &itemId, std::optional<bool> isAvailable);
    SyncController *sync() const;
    bool isOnline() const;
    ApiService &api() const;

    Options _options;
    MenuListModel *_model;
    std::optional<QList<MenuItem>> _completeMenu;
    int _menuLoadsAsked = 0; // the getMenuList calls not ended yet
    bool _saving = false;
    PlainHttpClient *_imageHttp = nullptr;
};
