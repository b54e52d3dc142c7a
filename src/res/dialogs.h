// The dialog templates 100, 280, 281, 282, 284 and 285, looked up by number.
#pragma once

#include "dialogtemplate.h"

// The template of that number; an unknown number gives an empty template.
const DialogTemplateData& DialogResource(int id);
