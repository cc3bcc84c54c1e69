#pragma once

// The answer to updating a table.

#include "core/models/response_model/table/table_response.h"
#include "core/models/same_shape.h"

namespace update_table_response
{

struct UpdateTableResponse : SameShape<UpdateTableResponse, table_response::TableEnvelope> {
};

} // namespace update_table_response

using update_table_response::UpdateTableResponse;
