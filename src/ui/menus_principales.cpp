/*
 * Builds the main window's menu bar (Opciones, Comienzo, Archivo, the failures menu and an about
 * item) and keeps one Elemento record per command item. Every command item is made by Agrega,
 * which resolves its command by name once and, on each click, passes it to the executor with the
 * item's index in a Clic. Refresca walks those records to set check marks from Planta fields and
 * to enable or disable failure items by their command's permission rule. Marca_Velocidad and
 * Accion find records by name. The object is parented to the bar, so Qt destroys it with the bar.
 */
#include "ui/menus_principales.h"

#include "base/comando.h"
#include "juego/control.h"
#include "store/planta.h"
#include "ui/kit/ejecutor_comandos.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <cstring>

namespace brasalia::ui {

// The about and "Volver atrás..." items call the given functions directly instead of going through
// the command table. Each lambda holds its own copy of the function for as long as the connection
// lasts.
Menus_Principales::Menus_Principales(QMenuBar& barra, Ejecutor_Comandos& ejecutor,
                                     std::function<void()> acerca_de,
                                     std::function<void()> volver_atras)
    : QObject(&barra), ejecutor_(ejecutor) {
    QMenu* opciones = barra.addMenu(QStringLiteral("Opciones"));
    Agrega(*opciones,
           QStringLiteral("Averiar Automatismos (Precio Energía >) y (Precio Averias< )"),
           "Menu_Averiar", &Planta::Averiar_Automatismos);
    opciones->addSeparator();
    QMenu* inercia = opciones->addMenu(QStringLiteral("Tipo de Inercia"));
    Agrega(*inercia, QStringLiteral("Lenta"), "Ine_Lenta", &Planta::Ine_Lenta_Marcado);
    Agrega(*inercia, QStringLiteral("Rápida"), "Ine_Rapida", &Planta::Ine_Rapida_Marcado);
    opciones->addSeparator();
    Agrega(*opciones, QStringLiteral("Pausar Simulación"), "Menu_para", &Planta::Menu_para_Marcado);
    // Agrega returns the action, so its shortcut can be set in the same statement. This item has
    // no check mark.
    Agrega(*opciones, QStringLiteral("Avanzar 1 s"), "Avanzar_Segundo")
        ->setShortcut(QKeySequence(Qt::Key_F6));
    // An empty volver_atras, which is the default, leaves the item out entirely.
    if (volver_atras) {
        QAction* volver = opciones->addAction(QStringLiteral("Volver atrás..."));
        volver->setObjectName(QStringLiteral("Menu_Volver"));
        volver->setShortcut(QKeySequence(Qt::Key_F7));
        connect(volver, &QAction::triggered, this, [volver_atras] { volver_atras(); });
    }
    QMenu* velocidad = opciones->addMenu(QStringLiteral("Velocidad"));
    // There is one item per speed, all named "Velocidad" and told apart only by indice. The indice
    // becomes the Clic's Indice. Ctrl+1 selects index 0, Ctrl+2 index 1, and so on.
    for (int16_t i = 0; i < Numero_Velocidades; ++i) {
        QAction* a = Agrega(*velocidad, QStringLiteral("×%1").arg(Factores_Velocidad[i]),
                            "Velocidad", nullptr, i);
        // Agrega left this item uncheckable because it has no Planta field. Only Marca_Velocidad
        // keeps a single speed item checked.
        a->setCheckable(true);
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
    }
    opciones->addSeparator();
    QMenu* color =
        opciones->addMenu(QStringLiteral("Color de Elementos en Marcha (Se reinicia programa)"));
    Agrega(*color, QStringLiteral("Verde en Marcha"), "Menu_Verde", &Planta::Menu_Verde_Marcado);
    Agrega(*color, QStringLiteral("Rojo en Marcha"), "Menu_Rojo", &Planta::Menu_Rojo_Marcado);

    QMenu* comienzo = barra.addMenu(QStringLiteral("Comienzo"));
    QMenu* iniciar = comienzo->addMenu(QStringLiteral("Iniciar"));
    Agrega(*iniciar, QStringLiteral("Empezar desde Cero"), "Empezar_0");
    Agrega(*iniciar, QStringLiteral("Empezar Para Acoplar"), "Empezar_1");

    QMenu* archivo = barra.addMenu(QStringLiteral("Archivo"));
    Agrega(*archivo, QStringLiteral("Carga Datos"), "M_Carga");
    Agrega(*archivo, QStringLiteral("Guarda Datos"), "M_guarda");
    Agrega(*archivo, QStringLiteral("Carga y Analiza Disparo"), "MDisparo");

    // The failures menu comes after Archivo and before the about item.
    Agrega_Averias(barra);

    // An action added to the bar itself is a top-level clickable entry, not a menu.
    QAction* acerca = barra.addAction(QStringLiteral("Acerca de..."));
    acerca->setObjectName(QStringLiteral("Menu_acerca"));
    connect(acerca, &QAction::triggered, this, [acerca_de] { acerca_de(); });
}

// The command is looked up once and kept by address, both in the record and in the click lambda,
// so the entry Resuelve returns must outlive this object. nombre is stored as a raw pointer, and
// every call here passes a literal.
QAction* Menus_Principales::Agrega(QMenu& menu, const QString& texto, const char* nombre,
                                   int16_t Planta::*marca, int16_t indice) {
    QAction* accion = menu.addAction(texto);
    accion->setObjectName(QString::fromLatin1(nombre));
    // Only items driven by a Planta field can show a check mark.
    accion->setCheckable(marca != nullptr);
    const Comando& comando = Ejecutor_Comandos::Resuelve(nombre);
    // Each click builds a fresh Clic with only Indice set, so the command can tell which element
    // of a repeated item was chosen.
    connect(accion, &QAction::triggered, this, [this, &comando, indice] {
        Clic clic;
        clic.Indice = indice;
        ejecutor_.Ejecuta(comando, clic);
    });
    elementos_.push_back({nombre, accion, marca, indice, &comando});
    return accion;
}

// Names are compared by content, not by pointer. For example, indice 2 checks the third speed and
// unchecks every other one. An index with no item unchecks them all.
void Menus_Principales::Marca_Velocidad(int16_t indice) {
    for (const Elemento& e : elementos_) {
        if (std::strcmp(e.nombre, "Velocidad") == 0) {
            e.accion->setChecked(e.indice == indice);
        }
    }
}

// Any nonzero value in the item's Planta field shows as checked.
void Menus_Principales::Refresca(const Planta& p) {
    for (const Elemento& e : elementos_) {
        if (e.marca != nullptr) {
            e.accion->setChecked(p.*e.marca != 0);
        }
        // A failure that its rule refuses now (a stopped pump) is shown disabled.
        if (e.comando->Nombre.starts_with("Averia_")) {
            // The permission rule gets the same Indice a click on this item would send.
            Clic clic;
            clic.Indice = e.indice;
            e.accion->setEnabled(e.comando->Permiso == nullptr ||
                                 e.comando->Permiso(p, clic).Permitido);
        }
    }
}

// A linear scan that returns the first record matching both name and index. Repeated names such as
// "Velocidad" therefore need the right indice.
QAction* Menus_Principales::Accion(const char* nombre, int16_t indice) const {
    for (const Elemento& e : elementos_) {
        if (std::strcmp(e.nombre, nombre) == 0 && e.indice == indice) {
            return e.accion;
        }
    }
    return nullptr;
}

} // namespace brasalia::ui
