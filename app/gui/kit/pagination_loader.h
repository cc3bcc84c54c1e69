#pragma once
// The small brand-coloured spinner under a list while its next page loads.

#include <QWidget>

class PaginationLoader : public QWidget
{
    Q_OBJECT
public:
    explicit PaginationLoader(QWidget *parent = nullptr);
};
