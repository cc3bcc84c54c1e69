/*
 * Loads the categories page by page into observable properties and creates, updates and deletes
 * them through the API. A first page without a search is shown from the local database before the
 * server's answer replaces it. Successful changes are put into the list in memory at once and then
 * confirmed by a forced refetch, while a deletion without a connection is queued and taken out of
 * the local copies. The longer coroutines keep a QPointer to the controller and check it after a
 * wait before they touch members, since the controller may be destroyed while they are suspended.
 */
#include "features/admin/categories/controller/categories_controller.h"

#include "core/models/common_response.h"
#include "core/models/response_model/category/category_response.h"
#include "core/models/response_model/category/create_category_response.h"
#include "core/models/response_model/category/update_category_response.h"
#include "core/utils/category_list_property.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/cache_key.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/http_exception.h"
#include "services/network/image_upload.h"
#include "session/session_state.h"
#include "sync/saved_offline_text.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <stdexcept>

CategoriesController::CategoriesController(QObject *parent) : CategoriesController(Options(), parent) {}

CategoriesController::CategoriesController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options))
{
    // A width source given by the caller is kept; the application's own is only the fallback.
    // After this _handleCategoryResponse() can call it without a check.
    if (!_options.windowWidth)
        _options.windowWidth = [] { return Helpers::width(); };
}

CategoriesController::~CategoriesController() = default;

void CategoriesController::onInit()
{
    GuardedZone::spawn(loadFirstPage(true));
}

void CategoriesController::onClose()
{
    PaginationMixin::onClose();
}

SyncController *CategoriesController::sync() const
{
    return Get::maybeFind<SyncController>();
}

bool CategoriesController::isOnline() const
{
    // Without a sync controller the answer is offline, so a true result also means that sync() is
    // not null. fetchPageData() relies on this when it sets the syncing status.
    const SyncController *controller = sync();
    return controller && controller->isOnline();
}

ApiService &CategoriesController::api() const
{
    return _options.api ? *_options.api : DioClient::instance().apiService();
}

// ---- the list -----------------------------------------------------------------------------------------

QCoro::Task<> CategoriesController::fetchPageData(int page, int size)
{
    QPointer<CategoriesController> self(this);
    // The flag counts for one fetch: it is read and cleared before the first wait, so a fetch that
    // starts meanwhile does not inherit it.
    const bool forced = forceRemote;
    forceRemote = false;
    // Copied once, so text typed while the request runs changes neither what is asked for nor
    // whether the answer is stored.
    const QString query = searchQuery.value();
    const bool firstPlainPage = page == 1 && query.isEmpty();
    auto &db = LocalDatabaseService::instance();
    // The screen keeps its own copy of its first page: the shared full list ("categories_list", read by the
    // menu and the counter bill) is written only from the unparameterised answer, so it never holds just one
    // page or just the matches of a search.
    const CacheKey screenPageKey = CacheKey::categoriesScreenPage();
    try {
        // A forced fetch skips the stored page, which would briefly bring back the list as it was
        // before a change.
        if (firstPlainPage && !forced) {
            const std::optional<Json> stored = co_await db.get(screenPageKey);
            if (!self)
                co_return;
            if (stored) {
                _handleCategoryResponse(CategoriesResponse::fromJson(*stored), true);
                if (SyncController *status = sync())
                    status->setStatus(SyncStatus::partiallySynced);
            }
        }
        // Offline, the fetch ends quietly with whatever the stored page has put on screen.
        if (!isOnline())
            co_return;
        sync()->setStatus(SyncStatus::syncing);
        const CategoriesResponse answer = co_await api().getCategoryList(query, size, page);
        if (!self)
            co_return;
        _handleCategoryResponse(answer, false);
        // Pages after the first and search results are not stored, as the next start would show
        // them as the plain first page.
        if (firstPlainPage)
            co_await db.save(screenPageKey, answer.toJson());
        // Saving was another wait, so the controller is checked once more before its sync status
        // is set.
        if (SyncController *status = self ? sync() : nullptr)
            status->setStatus(SyncStatus::synced);
        devLog(QStringLiteral("Categories fetched: ") + QString::number(answer.categories.size()));
    } catch (...) {
        // An error message appears only when there is nothing to show; with a list on screen the
        // offline status has to do. The exception is thrown on, so whoever awaits the page learns
        // that it failed.
        if (self && categoryList.value().isEmpty())
            UserFeedback::instance().showError(std::current_exception());
        if (SyncController *status = self ? sync() : nullptr)
            status->setStatus(SyncStatus::offline);
        throw;
    }
}

void CategoriesController::_handleCategoryResponse(const CategoriesResponse &response, bool fromStore)
{
    // Wide windows show one page at a time, so each answer replaces the list; narrow ones append
    // from page 2 on. With 20 categories shown and 20 more arriving as page 2, a narrow window
    // then holds 40 and a wide one the new 20. An answer without a page number counts as page 1
    // and replaces the list at either width.
    const int page = response.page.value_or(1);
    if (_options.windowWidth() >= Helpers::kDesktopMinWidth || page < 2)
        setCategoryList(categoryList, response.categories);
    else if (!fromStore)
        setCategoryList(categoryList, categoryList.value() + response.categories);
    totalItemCount = response.totalCategories.value_or(0);
    totalPageCount = response.totalPages.value_or(0);
    currentPage = page;
    pageSize = response.limit.value_or(20);
    _syncCategoriesToOtherControllers();
}

void CategoriesController::_syncCategoriesToOtherControllers()
{
    SessionState::instance().announceCategoriesChanged();
}

void CategoriesController::onSearch(const QString &text)
{
    // The text is kept even when no load follows. A single character starts none: "a" leaves the
    // list as it is, "ab" searches, and clearing the text loads the plain list again.
    searchQuery = text;
    if (text.isEmpty() || text.size() >= 2)
        GuardedZone::spawn(loadFirstPage(false));
}

QCoro::Task<> CategoriesController::getCategoryList()
{
    // Has to be set before the reload, because fetchPageData() reads it to skip the stored page.
    forceRemote = true;
    co_await reloadFirstPage(false);
}

QString CategoriesController::pageQueryKey() const
{
    return searchQuery.value();
}

// ---- the form -----------------------------------------------------------------------------------------

void CategoriesController::onEditCategoryTap(const Category &category)
{
    selectedCategory = category;
    nameText = category.name.value_or(QString());
    const QString image = category.imageUrl.value_or(QString());
    // A missing or empty address gives an empty list, not a list with one empty entry.
    existingImageUrls = image.isEmpty() ? QStringList() : QStringList{image};
    // Files picked for another category must not go out with this one, and updateCategory() takes
    // an empty list to mean that the image is unchanged.
    pickedFiles = QList<PickedImage>();
}

void CategoriesController::clearErrors()
{
    nameError = QString();
}

void CategoriesController::resetController()
{
    clearErrors();
    nameText = QString();
    selectedCategory = std::nullopt;
    pickedFiles = QList<PickedImage>();
    existingImageUrls = QStringList();
}

bool CategoriesController::validateCategoryForm()
{
    // Clears the message of the last attempt first, so a valid name leaves no old error behind. A
    // name of nothing but spaces is refused.
    clearErrors();
    if (!nameText.value().trimmed().isEmpty())
        return true;
    nameError = trKey(QStringLiteral("enterCategoryname"));
    return false;
}

UploadFile CategoriesController::toMultipartFile(const PickedImage &picked)
{
    return imageUpload(picked);
}

QList<UploadFile> CategoriesController::imageParts() const
{
    // At most one image is sent, the first one picked; with none picked the list is empty.
    const QList<PickedImage> picked = pickedFiles.value();
    return picked.isEmpty() ? QList<UploadFile>() : QList<UploadFile>{toMultipartFile(picked.first())};
}

QCoro::Task<> CategoriesController::createCategory()
{
    const QString name = nameText.value().trimmed();
    if (name.isEmpty())
        co_return;
    QPointer<CategoriesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    Helpers::hideKeyboard();
    std::optional<Category> created;
    try {
        // Lives only inside the try block, so it has ended before an error is shown or the list is
        // fetched again.
        BusyScope busy(feedback);
        const CreateCategoryResponse answer = co_await api().createCategory(name, imageParts());
        created = answer.category;
    } catch (...) {
        // Returning here leaves the form filled in, so the user can try again without retyping.
        feedback.showError(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    // The server accepted the request but sent no category back, so there is nothing to add to the
    // list; the signal tells the listener, and the form is not reset.
    if (!created) {
        Q_EMIT createAnsweredWithoutCategory();
        co_return;
    }
    _lastCreated = created;
    QList<Category> list = categoryList.value();
    // An equal entry is taken out first, so the new category stands in the list once, at the top.
    list.removeAll(*created);
    list.prepend(*created);
    setCategoryList(categoryList, list);
    resetController();
    Q_EMIT formDone();
    feedback.showMessage(trKey(QStringLiteral("categoryCreatedSuccess")));
    // The list was only patched by hand; the refetch brings the server's own order, totals and
    // page count.
    co_await getCategoryList();
}

QCoro::Task<> CategoriesController::updateCategory()
{
    const std::optional<Category> edited = selectedCategory.value();
    if (!edited)
        co_return;
    Helpers::hideKeyboard();
    const QString name = nameText.value().trimmed();
    // Nothing to send, so the form closes without a request. "Drinks" changed to " Drinks " with
    // no new image counts as unchanged, because the name is trimmed.
    if (name == edited->name.value_or(QString()) && pickedFiles.value().isEmpty()) {
        Q_EMIT formDone();
        co_return;
    }
    QPointer<CategoriesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    std::optional<Category> updated;
    try {
        BusyScope busy(feedback);
        const UpdateCategoryResponse answer =
            co_await api().updateCategory(edited->id.value_or(QString()), name, imageParts());
        updated = answer.category;
    } catch (...) {
        feedback.showError(std::current_exception());
        co_return;
    }
    if (!updated || !self)
        co_return;
    QList<Category> list = categoryList.value();
    // An updated category that is not in the loaded list is not added to it; one that is keeps its
    // position.
    if (const qsizetype at = list.indexOf(*updated); at >= 0)
        list[at] = *updated;
    setCategoryList(categoryList, list);
    resetController();
    Q_EMIT formDone();
    feedback.showMessage(trKey(QStringLiteral("categoryUpdatedSuccess")));
    co_await getCategoryList();
}

// ---- delete -------------------------------------------------------------------------------------------

void CategoriesController::removeLocally(const QString &categoryId)
{
    QList<Category> list = categoryList.value();
    list.removeIf([&](const Category &c) { return c.id == categoryId; });
    setCategoryList(categoryList, list);
    // The guard keeps the count from going below zero when it is not known yet.
    if (totalItemCount.value() > 0)
        totalItemCount = totalItemCount.value() - 1;
}

QCoro::Task<> CategoriesController::removeFromSharedList(QString categoryId)
{
    auto &db = LocalDatabaseService::instance();
    // The shared full list is stored apart from this screen's page, so removing the category from
    // the list in memory does not reach it. With nothing stored there is nothing to correct.
    const std::optional<Json> stored = co_await db.getCategories();
    if (!stored)
        co_return;
    CategoriesResponse shared = CategoriesResponse::fromJson(*stored);
    shared.categories.removeIf([&](const Category &c) { return c.id == categoryId; });
    // An absent total stays absent; a known one drops by one, 21 to 20 for instance, but not below
    // zero.
    if (shared.totalCategories && *shared.totalCategories > 0)
        shared.totalCategories = *shared.totalCategories - 1;
    co_await db.saveCategories(shared.toJson());
}

QCoro::Task<> CategoriesController::deleteCategory(Category category)
{
    QPointer<CategoriesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    const QString categoryId = category.id.value_or(QString());
    // Decided before the first wait, because the user may select another category while the
    // deletion runs.
    const bool wasEdited = selectedCategory.value() && selectedCategory.value()->id == category.id;
    if (!isOnline()) {
        co_await deleteOffline(category, wasEdited);
        co_return;
    }
    std::exception_ptr failure;
    try {
        BusyScope busy(feedback);
        co_await api().deleteCategory(categoryId);
    } catch (...) {
        // A catch block cannot contain co_await, so the exception is kept and dealt with below,
        // where the offline path can be awaited.
        failure = std::current_exception();
    }
    // A refusal by the server is shown and changes nothing here. Only a lost connection falls
    // through to the queue, as if the deletion had begun offline.
    if (failure && !isConnectionLoss(failure)) {
        feedback.showError(failure);
        co_return;
    }
    if (!self)
        co_return;
    if (failure) {
        co_await deleteOffline(category, wasEdited);
        co_return;
    }
    removeLocally(categoryId);
    // The form still held the deleted category, so it is emptied and closed; a form open on
    // another one is left alone.
    if (wasEdited) {
        resetController();
        Q_EMIT formDone();
    }
    co_await getCategoryList();
}

QCoro::Task<> CategoriesController::deleteOffline(Category category, bool wasEdited)
{
    QPointer<CategoriesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    const QString categoryId = category.id.value_or(QString());
    try {
        // Queued first; the local copies follow, so a failed local write never hides an unqueued deletion.
        SyncController *queue = sync();
        // Thrown into the catch below, so the user sees an error and the category stays in every
        // local copy.
        if (!queue)
            throw std::runtime_error("no outbox to queue the deletion in");
        const QString path = QStringLiteral("/api/category/") + pathSegment(categoryId);
        co_await queue->enqueueHttp(QStringLiteral("category"), QStringLiteral("DELETE"), path);
        // No early return here: the deletion is already queued, so the shared list has to be
        // corrected even when this controller is gone.
        if (self)
            removeLocally(categoryId);
        co_await removeFromSharedList(categoryId);
        if (!self)
            co_return;
        // Announced after the shared list has been written, so a listener that reads it again no
        // longer finds the category.
        _syncCategoriesToOtherControllers();
        if (wasEdited) {
            resetController();
            Q_EMIT formDone();
        }
        feedback.showMessage(savedOfflineText());
    } catch (...) {
        feedback.showError(std::current_exception());
    }
}
