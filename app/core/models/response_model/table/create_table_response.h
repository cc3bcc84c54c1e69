#pragma once

// The answer to creating a table.

#include "core/models/response_model/table/table_response.h"
#include "core/models/same_shape.h"

namespace create_table_response
{

struct CreateTableResponse : SameShape<CreateTableResponse, table_response::TableEnvelope> {
};

} // namespace create_table_response

using create_table_response::CreateTableResponse;
