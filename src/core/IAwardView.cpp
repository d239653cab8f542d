#include "rewards/IAwardView.h"

IAwardView* IAwardView::instance = nullptr;
