#pragma once
// Qt's own Spanish texts for its standard dialogs (file boxes, message-box buttons),
// where the system ships them; without them the game keeps its own words.

class QCoreApplication;
class QTranslator;

namespace brasalia::ui {

// Installs Qt's Spanish translation; the translator, owned by the application, or
// nullptr when the system has none.
QTranslator* Instala_Traducciones(QCoreApplication& aplicacion);

} // namespace brasalia::ui
