#pragma once
// The category screens' controller: the categories in pages from the backend (page 1 shown first from the
// screen's own stored copy), search, the add and edit form (name and one image), create and update as
// multipart forms, and delete online or, without a connection, locally with the request waiting in the
// outbox. After each list it applies, the menu's and the counter bill's category lists reload (they read the
// shared full list).
// Registered permanently by an admin sign-in, otherwise by the screen that needs it; removed at sign-out.

#include "core/models/response_model/category/category_response.h"
#include "core/utils/pagination_mixin.h"
#include "platform/picked_image.h"
#include "services/network/http_request.h"

#include <QObject>
#include <QProperty>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;
class SyncController;

class CategoriesController : public QObject, public PaginationMixin
{
    Q_OBJECT
public:
    struct Options {
        ApiService *api = nullptr;        // the shared REST client's when none
        std::function<int()> windowWidth; // the main window's logical width when none
    };

    explicit CategoriesController(QObject *parent = nullptr);
    explicit CategoriesController(Options options, QObject *parent = nullptr);
    ~CategoriesController() override;

    // Loads page 1 with the loader, not awaited.
    void onInit();
    void onClose();

    QProperty<QList<Category>> categoryList;
    // The category being edited; none in add mode.
    QProperty<std::optional<Category>> selectedCategory;
    QProperty<QString> nameText;
    QProperty<QString> nameError;
    QProperty<QList<PickedImage>> pickedFiles;
    // The edited category's stored image, shown by the picker and never sent.
    QProperty<QStringList> existingImageUrls;
    QProperty<QString> searchQuery;
    // The next fetchPageData skips the stored copy.
    bool forceRemote = false;

    QCoro::Task<> fetchPageData(int page, int size) override;
    // Stores the text; reloads page 1 for an empty text or one of at least two characters.
    void onSearch(const QString &text);
    // Page 1 from the backend, after the load under way when one runs: the categories changed.
    QCoro::Task<> getCategoryList();

    void onEditCategoryTap(const Category &category);
    void resetController();
    void clearErrors();
    bool validateCategoryForm();
    bool isEditMode() const { return selectedCategory.value().has_value(); }

    QCoro::Task<> createCategory();
    QCoro::Task<> updateCategory();
    QCoro::Task<> deleteCategory(Category category);
    // The created category of the last successful create (what the quick dialog answers).
    const std::optional<Category> &lastCreated() const { return _lastCreated; }

    static UploadFile toMultipartFile(const PickedImage &picked);

    void _handleCategoryResponse(const CategoriesResponse &response, bool fromStore);
    void _syncCategoriesToOtherControllers();

Q_SIGNALS:
    // A save or the deletion of the edited category is done: the open form closes.
    void formDone();
    // The backend accepted a create but answered without the category.
    void createAnsweredWithoutCategory();

protected:
    QString pageQueryKey() const override;

private:
    void removeLocally(const QString &categoryId);
    QCoro::Task<> removeFromSharedList(QString categoryId);
    QCoro::Task<> deleteOffline(Category category, bool wasEdited);
    QList<UploadFile> imageParts() const;
    SyncController *sync() const;
    bool isOnline() const;
    ApiService &api() const;

    Options _options;
    std::optional<Category> _lastCreated;
};
