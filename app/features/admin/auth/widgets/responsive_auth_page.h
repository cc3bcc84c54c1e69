#pragma once
// A page of the sign-in flow, standing in the page frame (AppScaffold) without app bar or bottom bar: the
// announcement strip above it, the keyboard focus dropped on a press outside the fields, and back going
// back one screen. On windows at least 1024 logical pixels wide the banner panel stands left of the form,
// each taking half of the width; below that the form stands alone and the panel is not built. The form is
// rebuilt in its compact sizes when the window crosses that width; its state lives in the controller, so
// nothing typed is lost.

#include <QWidget>
#include <functional>

class AppScaffold;

class ResponsiveAuthPage : public QWidget
{
    Q_OBJECT
public:
    using MakeForm = std::function<QWidget *(bool compact)>;
    using MakeBanner = std::function<QWidget *()>;
    ResponsiveAuthPage(MakeForm makeForm, MakeBanner makeBanner, QWidget *parent = nullptr);

    bool isCompact() const { return _compact; }
    AppScaffold *scaffold() const { return _scaffold; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm(bool compact);

    MakeForm _makeForm;
    QWidget *_formHost;
    AppScaffold *_scaffold;
    QWidget *_form = nullptr;
    bool _compact = false;
};
