#pragma once
// Lets UI templates name the shell's behaviours ("sRed_Logic", "UIEvent").
void RegisterUiComponents();
