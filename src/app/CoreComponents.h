#pragma once
// Lets the first scene name the game root ({"type": "sRoot_InitRoot"}).
void RegisterCoreComponents();
