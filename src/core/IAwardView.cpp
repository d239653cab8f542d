/*
 * Defines the one shared award panel pointer, null at start.
 */
#include "core/IAwardView.h"

IAwardView* IAwardView::instance = nullptr;
