#include "platform/get.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Get
{
namespace detail
{
namespace
{

struct Registry {
    // Insertion order matters: reset() closes in reverse registration order.
    std::vector<std::pair<std::string, Entry>> entries;
    int currentScope = 0;

    auto findIt(const char *key)
    {
        return std::find_if(entries.begin(), entries.end(), [key](const auto &p) { return p.first == key; });
    }
};

Registry &registry()
{
    static Registry r;
    return r;
}

void dispose(Entry &e)
{
    if (!e.instance)
        return;
    void *p = std::exchange(e.instance, nullptr);
    e.close(p);
    e.destroy(p);
}

} // namespace

Entry *lookup(const char *key)
{
    auto &r = registry();
    auto it = r.findIt(key);
    return it == r.entries.end() ? nullptr : &it->second;
}

void insert(const char *key, Entry entry)
{
    auto &r = registry();
    if (!entry.permanent && r.currentScope != 0)
        entry.routeScopes = {r.currentScope};
    auto it = r.findIt(key);
    if (it != r.entries.end())
        it->second = std::move(entry);
    else
        r.entries.emplace_back(key, std::move(entry));
}

void shareWithCurrentScope(const char *key)
{
    auto &r = registry();
    Entry *e = lookup(key);
    if (!e || e->permanent || r.currentScope == 0 || e->routeScopes.empty())
        return;
    if (std::find(e->routeScopes.begin(), e->routeScopes.end(), r.currentScope) == e->routeScopes.end())
        e->routeScopes.push_back(r.currentScope);
}

bool erase(const char *key, bool force)
{
    auto &r = registry();
    auto it = r.findIt(key);
    if (it == r.entries.end())
        return false;
    if (it->second.permanent && !force)
        return false;
    Entry e = std::move(it->second);
    r.entries.erase(it);
    dispose(e);
    return true;
}

void *materialise(const char *key)
{
    Entry *e = lookup(key);
    if (!e->instance && e->factory)
        e->instance = e->factory();
    return e->instance;
}

} // namespace detail

void removeRouteScope(int scope)
{
    if (scope == 0)
        return;
    auto &entries = detail::registry().entries;
    std::vector<std::string> doomed;
    for (auto &[key, e] : entries) {
        if (e.permanent || std::erase(e.routeScopes, scope) == 0)
            continue;
        if (e.routeScopes.empty())
            doomed.push_back(key);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        detail::erase(it->c_str(), false);
}

void setCurrentRouteScope(int scope)
{
    detail::registry().currentScope = scope;
}
int currentRouteScope()
{
    return detail::registry().currentScope;
}

void reset()
{
    auto &entries = detail::registry().entries;
    while (!entries.empty()) {
        detail::Entry e = std::move(entries.back().second);
        entries.pop_back();
        detail::dispose(e);
    }
    detail::registry().currentScope = 0;
}

} // namespace Get
