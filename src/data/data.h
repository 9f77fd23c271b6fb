// The project data layer: databases, recordsets, Jet SQL, pictures and the settings store. It
// knows nothing of the component that uses it.
#pragma once

#include "data/database.h"
#include "data/jet_sql.h"
#include "data/picture.h"
#include "data/recordset.h"
#include "data/settings_store.h"
#include "data/value.h"
