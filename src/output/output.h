// Print output: the output device and its page recorder, the renderers to PDF, PNG, SVG and JSON,
// fonts and text metrics, the page frame primitives, text blocks, and value and date formatting.
#pragma once

#include "output/boxed_text.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/display_list.h"
#include "output/font_system.h"
#include "output/output_device.h"
#include "output/page_frame.h"
#include "output/page_recorder.h"
#include "output/render.h"
#include "output/text_block.h"
#include "output/value_format.h"
