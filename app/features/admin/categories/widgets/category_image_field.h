#pragma once
// The category form's single image: "Category Image", the stored picture of the edited category or the
// file picked on this device, and a 45-pixel bar that opens the image picker. A new pick replaces the
// previous one; only a picked file can be removed (the backend keeps a stored picture until a new one is
// sent, so the form never offers to remove it).

#include "platform/picked_image.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <qcorotask.h>

class CategoriesController;
class QVBoxLayout;

class CategoryImageField : public QWidget
{
    Q_OBJECT
public:
    explicit CategoryImageField(CategoriesController *controller, QWidget *parent = nullptr);

    // Opens the registered image picker and keeps what it answers.
    QCoro::Task<> pick();

private:
    void rebuildPreview();

    QPointer<CategoriesController> _controller;
    QWidget *_preview;
    QPropertyNotifier _pickedWatch;
    QPropertyNotifier _existingWatch;
};
