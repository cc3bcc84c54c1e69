#include "gui/frame/form_route_page.h"

#include "gui/helpers/deferred_form_reset.h"
#include "platform/navigator.h"

#include <QHash>

namespace
{

// Pages alive per form: a page left while another page of the same form is open leaves the form to it.
QHash<QString, int> &liveForms()
{
    static QHash<QString, int> live;
    return live;
}

} // namespace

FormRoutePage::FormRoutePage(QObject *controller, QString resetName, std::function<void()> reset,
                             QWidget *parent)
    : QWidget(parent), _controller(controller), _resetName(std::move(resetName)), _reset(std::move(reset))
{
    ++liveForms()[_resetName];
    if (_controller)
        DeferredFormReset::cancel(_controller, _resetName);
}

FormRoutePage::~FormRoutePage()
{
    if (--liveForms()[_resetName] > 0 || !_controller)
        return;
    DeferredFormReset::schedule(_controller, _resetName, std::chrono::milliseconds(kResetDelayMs), _reset);
}

void FormRoutePage::leaveIfOnTop()
{
    if (Navigator::instance().currentPage() == this)
        Navigator::instance().back();
}
