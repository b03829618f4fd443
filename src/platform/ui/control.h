#pragma once

#include <QString>
#include <QWidget>
#include <utility>

namespace chengyue {

// Makes a control that its parent owns, under the name by which tests and screen readers find it.
template <typename Control, typename... Arguments>
Control* add_control(QWidget* parent, const QString& name, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
  control->setObjectName(name);
  return control;
}

}  // namespace chengyue
