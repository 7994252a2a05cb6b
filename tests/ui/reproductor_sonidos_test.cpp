#include "ui/sonido/reproductor_sonidos.h"

#include <gtest/gtest.h>

namespace brasalia::ui {
namespace {

TEST(Reproductor, CargaLosOnceClipsUnaVezYNuncaCambiaSusDatos) {
    Reproductor_Sonidos r;
    std::vector<const char*> datos;
    for (int clip = 101; clip <= 111; ++clip) {
        ASSERT_FALSE(r.Datos_Clip(clip).isEmpty()) << clip;
        datos.push_back(r.Datos_Clip(clip).constData());
    }
    r.Suena_Async(102);
    r.Suena_Bucle(107);
    r.Suena(104);
    r.Corta();
    for (int clip = 101; clip <= 111; ++clip) {
        EXPECT_EQ(r.Datos_Clip(clip).constData(), datos[static_cast<size_t>(clip - 101)]);
    }
    EXPECT_TRUE(r.Datos_Clip(100).isEmpty());
}

TEST(Reproductor, LasSenalesSincronasSeEncolanSinBloquearYSuenanSeguidas) {
    Reproductor_Sonidos r;
    r.Suena(105); // 0.31 s
    r.Suena(104); // 0.39 s
    r.Calla();    // waits for the sequence, as it would after a blocking play
    EXPECT_TRUE(r.Secuencia_Sonando());
    EXPECT_EQ(r.Clip_Actual(), 105);
    r.Fin_Sincrono(); // 105 has played to its end
    EXPECT_TRUE(r.Secuencia_Sonando());
    EXPECT_EQ(r.Clip_Actual(), 104);
    r.Fin_Sincrono();
    EXPECT_FALSE(r.Secuencia_Sonando());
    EXPECT_EQ(r.Clip_Actual(), 0);
}

TEST(Reproductor, UnClipNuevoCortaElAnteriorYCallaLoParaTodo) {
    Reproductor_Sonidos r;
    r.Suena_Bucle(107);
    EXPECT_EQ(r.Clip_Actual(), 107);
    EXPECT_FALSE(r.Secuencia_Sonando());
    r.Suena_Async(101);
    EXPECT_EQ(r.Clip_Actual(), 101);
    r.Fin_Asincrono(); // 101 has played to its end
    EXPECT_EQ(r.Clip_Actual(), 0);
    r.Calla();
    EXPECT_EQ(r.Clip_Actual(), 0);
    r.Suena_Bucle(107);
    EXPECT_EQ(r.Clip_Actual(), 107); // a loop has no end of its own
    r.Suena_Async(999);              // not a clip: ignored
    EXPECT_EQ(r.Clip_Actual(), 107);
    r.Calla();
    EXPECT_EQ(r.Clip_Actual(), 0);
}

TEST(Reproductor, CortaDetieneTambienUnaSecuencia) {
    Reproductor_Sonidos r;
    r.Suena(109);
    r.Suena(111);
    r.Corta();
    EXPECT_FALSE(r.Secuencia_Sonando());
    EXPECT_EQ(r.Clip_Actual(), 0);
}

} // namespace
} // namespace brasalia::ui
