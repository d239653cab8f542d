#pragma once
// Registers the inventory behaviours that UI templates name ("sItem_Logic").
void RegisterItemsComponents();
