// The layout engine: reports stored as layouts in the reports database ("FORMS.MDB" in the user
// folder), their data fields, variables, detail bodies and continuation pages.
#pragma once

#include "layouts/column_expression.h"
#include "layouts/column_tables.h"
#include "layouts/data_source.h"
#include "layouts/layout_tables.h"
#include "layouts/page_style.h"
#include "layouts/print_layout.h"
#include "layouts/simple_report.h"
#include "layouts/sql_parameters.h"
#include "layouts/variables.h"
