#pragma once
// Lets the templates name the talent screen's behaviours.
void RegisterTalentsComponents();
