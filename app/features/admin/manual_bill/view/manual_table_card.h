#pragma once
// One table of the counter table picker: its name, a table picture and its seats and location, in the
// colour of its status. Cards below 120 pixels wide use the compact sizes. A tap anywhere runs `onTap`.

#include "core/models/response_model/table/table_response.h"
#include "features/admin/manual_bill/view/lifting_card.h"

class ManualTableCard : public LiftingCard
{
    Q_OBJECT
public:
    ManualTableCard(TableModel table, std::function<void()> onTap, int width, QWidget *parent = nullptr);

    const TableModel &table() const { return _table; }
    bool isCompact() const { return _compact; }
    QColor statusColour() const;

private:
    TableModel _table;
    bool _compact;
};
