#pragma once
// One category of the mobile grid, of the given width and 150 logical pixels high: the picture strip, the
// name on one line, the status, and the edit and delete icons. It rises by 4 pixels with the primary
// colour's border under the mouse.

#include "core/models/response_model/category/category_response.h"

#include <QFrame>
#include <QPointer>

class CategoriesController;

class CategoryCardMobile : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kHeight = 150;

    CategoryCardMobile(CategoriesController *controller, Category category, int width,
                       QWidget *parent = nullptr);
    const Category &category() const { return _category; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setRaised(bool raised);

    QPointer<CategoriesController> _controller;
    Category _category;
};
