#pragma once
// The service registry: one instance per type, registered, found and removed by type.
//
//   Get::put(new SyncController, /*permanent=*/true);
//   auto *sync = Get::find<SyncController>();
//   auto *auth = Get::findOrPut<AuthController>([] { return new AuthController; });
//   Get::remove<AdminOrderController>();   // runs onClose(), then deletes
//
// A type may declare `void onInit()` (run right after registration) and `void onClose()` (run before
// removal). Non-permanent entries registered while a route's binding runs belong to that route and are
// removed with it.

#include <QObject>
#include <QString>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Get
{
namespace detail
{

struct Entry {
    void *instance = nullptr;
    bool permanent = false;
    // The route bindings that registered or found the entry; the last of them to leave removes it. Empty
    // for an entry registered outside any route.
    std::vector<int> routeScopes;
    std::function<void *()> factory; // lazy entries create on first find
    std::function<void(void *)> close;
    std::function<void(void *)> destroy;
};

// Registry storage lives in the library so every module shares one table.
Entry *lookup(const char *key);
void insert(const char *key, Entry entry);
bool erase(const char *key, bool force);
void *materialise(const char *key); // creates a lazy entry's instance
// A route binding that finds the entry shares it: the entry stays until that route leaves too.
void shareWithCurrentScope(const char *key);

template <class T> const char *keyOf()
{
    return typeid(T).name();
}

template <class T> Entry makeEntry(bool permanent)
{
    Entry e;
    e.permanent = permanent;
    e.close = [](void *p) {
        if constexpr (requires(T * t) { t->onClose(); })
            static_cast<T *>(p)->onClose();
        else
            (void)p;
    };
    e.destroy = [](void *p) {
        if constexpr (std::is_base_of_v<QObject, T>)
            static_cast<QObject *>(static_cast<T *>(p))->deleteLater();
        else
            delete static_cast<T *>(p);
    };
    return e;
}

template <class T> void init(T *t)
{
    if constexpr (requires { t->onInit(); })
        t->onInit();
}

} // namespace detail

class NotRegistered : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <class T> bool isRegistered()
{
    return detail::lookup(detail::keyOf<T>()) != nullptr;
}

// Registers `instance`; when one of this type is already registered it is kept and `instance` is deleted.
template <class T> T *put(T *instance, bool permanent = false)
{
    if (auto *existing = detail::lookup(detail::keyOf<T>())) {
        if (existing->instance && existing->instance != instance) {
            detail::makeEntry<T>(false).destroy(instance);
            return static_cast<T *>(existing->instance);
        }
        if (existing->instance == instance)
            return instance;
    }
    auto entry = detail::makeEntry<T>(permanent);
    entry.instance = instance;
    detail::insert(detail::keyOf<T>(), std::move(entry));
    detail::init(instance);
    return instance;
}

// Registers a factory; the instance is created by the first find.
template <class T> void lazyPut(std::function<T *()> factory, bool permanent = false)
{
    if (isRegistered<T>())
        return;
    auto entry = detail::makeEntry<T>(permanent);
    entry.factory = [factory] {
        T *t = factory();
        return static_cast<void *>(t);
    };
    detail::insert(detail::keyOf<T>(), std::move(entry));
}

template <class T> T *maybeFind()
{
    auto *e = detail::lookup(detail::keyOf<T>());
    if (!e)
        return nullptr;
    if (!e->instance) {
        auto *t = static_cast<T *>(detail::materialise(detail::keyOf<T>()));
        detail::init(t);
        return t;
    }
    return static_cast<T *>(e->instance);
}

template <class T> T *find()
{
    if (auto *t = maybeFind<T>())
        return t;
    throw NotRegistered(std::string("\"") + typeid(T).name() +
                        "\" not found. You need to call Get::put first");
}

// The "create and register on first use" pattern. Inside a route binding, an entry found that another
// route registered stays until both routes have left.
template <class T, class Factory> T *findOrPut(Factory &&make, bool permanent = false)
{
    if (auto *t = maybeFind<T>()) {
        detail::shareWithCurrentScope(detail::keyOf<T>());
        return t;
    }
    return put<T>(make(), permanent);
}

// Runs the close step and deletes the instance. A permanent entry is removed only with `force`.
template <class T> bool remove(bool force = false)
{
    return detail::erase(detail::keyOf<T>(), force);
}

// Removes the non-permanent entries that the binding of route `scope` registered, except those a binding
// of a route still open found and shares.
void removeRouteScope(int scope);
// Route bindings run inside a scope so their registrations can be undone with the route.
void setCurrentRouteScope(int scope);
int currentRouteScope();

// Removes everything, permanent entries included (tests, shutdown). Close steps run in reverse order.
void reset();

} // namespace Get
