/*
 * Defines the shared shop view pointer, null while no view exists.
 */
#include "rewards/IShopView.h"

IShopView* IShopView::instance = nullptr;
