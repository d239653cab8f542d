/*
 * Builds the nodes without keeping any reference but the canvas; the camera gets no parent, so it
 * stands beside the canvas, not under it.
 */
#include "support/TestCanvas.h"

#include "platform/Node.h"

platform::Node* TestCanvas::Create() {
  platform::Node* canvas = platform::Node::Create("Canvas");
  canvas->SetSize({1080.0f, 1920.0f});
  for (const char* layer : {"UI_Dynamic", "UI_Battle", "UI_Tips"})
    platform::Node::Create(layer, canvas)->SetSize({1080.0f, 1920.0f});
  platform::Node::Create("Main Camera")->SetLocalPosition({0.0f, 0.0f, -10.0f});
  return canvas;
}
