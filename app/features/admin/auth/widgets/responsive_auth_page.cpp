/*
 * Places a form in a scaffold beside a banner panel and swaps the form when the window changes
 * between wide and compact. The scaffold holds a host widget that stays for good, so buildForm()
 * can replace the form inside it without touching the frame.
 */
#include "features/admin/auth/widgets/responsive_auth_page.h"

#include "gui/frame/app_scaffold.h"
#include "gui/helpers/helpers.h"

#include <QVBoxLayout>

ResponsiveAuthPage::ResponsiveAuthPage(MakeForm makeForm, MakeBanner makeBanner, QWidget *parent)
    : QWidget(parent), _makeForm(std::move(makeForm)), _formHost(new QWidget)
{
    auto *hostLayout = new QVBoxLayout(_formHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    buildForm(!Helpers::isDesktop());

    AppScaffold::Options options;
    options.isShowAppBar = false;
    options.bottomNavigationBar = new QWidget; // no bottom bar
    options.leftSideWidget = [makeBanner = std::move(makeBanner)] {
        QWidget *banner = makeBanner();
        // The panel shares the width equally with the form.
        QSizePolicy policy = banner->sizePolicy();
        policy.setHorizontalStretch(1);
        banner->setSizePolicy(policy);
        return banner;
    };
    _scaffold = new AppScaffold(_formHost, options, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scaffold);
}

void ResponsiveAuthPage::buildForm(bool compact)
{
    if (_form) {
        _formHost->layout()->removeWidget(_form);
        // Deleted from the event loop, so the old form stays valid until the current event has
        // been handled.
        _form->deleteLater();
    }
    _compact = compact;
    _form = _makeForm(compact);
    _form->setParent(_formHost);
    _formHost->layout()->addWidget(_form);
}

void ResponsiveAuthPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool compact = !Helpers::isDesktop();
    // Rebuilds on a change of mode only; otherwise each resize step would throw the form away.
    if (compact != _compact)
        buildForm(compact);
}
