#pragma once

#include <QMenuBar>
#include <QTest>

#include "app/write_window.h"
#include "input/server_clock.h"
#include "input/typing_input.h"
#include "ui/results_list.h"
#include "ui/sample_label.h"

// The controls of a window "Write", found as a screen reader or a test tool
// would find them: by their names.
struct WindowControls {
  explicit WindowControls(const WriteWindow& found)
      : window(&found),
        sample(found.findChild<ui::SampleLabel*>(QStringLiteral("sample"))),
        input(found.findChild<input::TypingInput*>(QStringLiteral("input"))),
        results(found.findChild<ui::ResultsList*>(QStringLiteral("results"))),
        clock(found.findChild<input::ServerClock*>(QStringLiteral("serverClock"))),
        menuBar(found.findChild<QMenuBar*>(QStringLiteral("menuBar"))),
        content(found.findChild<QWidget*>(QStringLiteral("content"))) {}

  bool complete() const { return sample && input && results && clock && menuBar && content; }

  const WriteWindow* window;
  ui::SampleLabel* sample;
  input::TypingInput* input;
  ui::ResultsList* results;
  input::ServerClock* clock;
  QMenuBar* menuBar;
  // The area under the menu bar, where the controls have their places.
  QWidget* content;
};
