#pragma once

class QQmlContext;

// Everything the QML windows can see of the program: the process-wide controller objects as
// context properties of the root context, and the core classes that QML creates itself as
// types of the module "Quillon.com" 1.0.
void registerContextProperties(QQmlContext *context);
void registerQmlTypes();
