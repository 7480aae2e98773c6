#include "CommunProduits/Affichage/CVFlatBoutonImage.h"
#include "CommunProduits/Affichage/CVGraphicType.h"
#include "CommunProduits/Affichage/I_GestionCacheImages.h"

#include "core/object/DictionnaireExtensions.h"

#include "tests/CommunProduits/Affichage/ApplicationEssai.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A resource bundle of a few pictures, written for the test.
class Images : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssurerApplication();
        FRacinePrecedente = RacineRessources();
        ASSERT_TRUE(FDossier.isValid());
        QDir(FDossier.path()).mkpath(QStringLiteral("PNG"));
        Ecrire(QStringLiteral("Rouge"), Qt::red, 8, 4);
        Ecrire(QStringLiteral("Bleu"), Qt::blue, 6, 6);
        Ecrire(QStringLiteral("BleuDaltonien"), Qt::yellow, 6, 6);
        Ecrire(QStringLiteral("CocheVerte"), Qt::green, 16, 16);
        DefinirRacineRessources(FDossier.path());
    }
    void TearDown() override
    {
        SetModeDaltonien(false);
        DefinirRacineRessources(FRacinePrecedente);
    }
    void Ecrire(const QString& ANom, QColor ACouleur, int W, int H)
    {
        QImage image(W, H, QImage::Format_ARGB32);
        image.fill(ACouleur);
        ASSERT_TRUE(image.save(FDossier.filePath(QStringLiteral("PNG/") + ANom + QStringLiteral(".png"))));
    }
    static QRgb Couleur(TGraphic* AGraphic) { return AGraphic->VersQImage().pixel(1, 1) & 0xFFFFFF; }

    QTemporaryDir FDossier;
    QString FRacinePrecedente;
};

TEST_F(Images, ChargerIconeEtSonRepli)
{
    std::unique_ptr<TGraphic, void (*)(TObject*)> rouge(ChargerIcone(nullptr, QStringLiteral("Rouge")), Liberer);
    ASSERT_TRUE(Est<TCVPngImage>(rouge.get()));
    EXPECT_EQ(rouge->Width(), 8);
    EXPECT_EQ(Couleur(rouge.get()), 0xFF0000u);
    std::unique_ptr<TGraphic, void (*)(TObject*)> absente(ChargerIcone(TCVPngImage::Classe(), QStringLiteral("Absente")),
                                                          Liberer);
    EXPECT_EQ(absente->Width(), 2);
    EXPECT_EQ(absente->Height(), 2);
    std::unique_ptr<TGraphic, void (*)(TObject*)> bitmap(ChargerIcone(TBitmap::Classe(), QStringLiteral("Absente")),
                                                         Liberer);
    EXPECT_TRUE(Est<TBitmap>(bitmap.get()));
    EXPECT_EQ(bitmap->Width(), 2);
}

TEST_F(Images, VarianteDaltonienne)
{
    EXPECT_EQ(CleImage(QStringLiteral("Bleu"), nullptr), QStringLiteral("TCVPngImage-#Bleu"));
    EnregistrerVarianteDaltonien(TCVPngImage::Classe(), QStringLiteral("Bleu"));
    EXPECT_TRUE(ADesVarianteDaltonien(TCVPngImage::Classe(), QStringLiteral("Bleu")));
    EXPECT_FALSE(ADesVarianteDaltonien(TCVPngImage::Classe(), QStringLiteral("Rouge")));
    std::unique_ptr<TGraphic, void (*)(TObject*)> normal(ChargerIcone(nullptr, QStringLiteral("Bleu")), Liberer);
    EXPECT_EQ(Couleur(normal.get()), 0x0000FFu);
    SetModeDaltonien(true);
    std::unique_ptr<TGraphic, void (*)(TObject*)> variante(ChargerIcone(nullptr, QStringLiteral("Bleu")), Liberer);
    EXPECT_EQ(Couleur(variante.get()), 0xFFFF00u);
    std::unique_ptr<TGraphic, void (*)(TObject*)> sans(ChargerIcone(nullptr, QStringLiteral("Rouge")), Liberer);
    EXPECT_EQ(Couleur(sans.get()), 0xFF0000u) << "no variant registered";
}

TEST_F(Images, EtatDUneBandeAvecAlpha)
{
    QImage bande(120, 20, QImage::Format_ARGB32);
    for (int etat = 0; etat < 6; ++etat)
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                bande.setPixel(etat * 20 + x, y, qRgba(etat * 40, 0, 0, 100 + etat));
    TCVPngImage strip;
    strip.DeQImage(bande);
    TCVPngImage etat;
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&etat, &strip, 2, 6);
    ASSERT_EQ(etat.Width(), 20);
    EXPECT_EQ(etat.Height(), 20);
    EXPECT_EQ(qRed(etat.VersQImage().pixel(19, 10)), 80);
    EXPECT_EQ(etat.AlphaPixel(0, 0), 102);
    TCVPngImage etroit;
    etroit.DeQImage(QImage(5, 20, QImage::Format_ARGB32));
    TCVPngImage vide;
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&vide, &etroit, 0, 6);
    EXPECT_TRUE(vide.Empty()) << "a strip narrower than its states gives nothing";
}

TEST_F(Images, CacheMemeInstanceOuCopies)
{
    auto cache = NouveauRef<IGestionCacheImages, TGestionCacheImages>();
    TGraphic* a = cache->GetImage(nullptr, QStringLiteral("Rouge"), false);
    TGraphic* b = cache->GetImage(TCVPngImage::Classe(), QStringLiteral("Rouge"), false);
    EXPECT_EQ(a, b);
    TGraphic* c1 = cache->GetImage(nullptr, QStringLiteral("Rouge"), true);
    TGraphic* c2 = cache->GetImage(nullptr, QStringLiteral("Rouge"), true);
    EXPECT_NE(c1, a);
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1->VersQImage(), a->VersQImage());
    EXPECT_EQ(c2->VersQImage(), a->VersQImage());
    Liberer(c1);
    Liberer(c2);
}

TEST_F(Images, TextesDeRemplacement)
{
    auto objet = NouveauRef<TGestionCacheImages>();
    TGraphic* coche = objet->GetImage(nullptr, QStringLiteral("CocheVerte"), false);
    EXPECT_EQ(objet->GetTexteRemplacement(coche), QStringLiteral("X"));
    TGraphic* grise = objet->GetImage(nullptr, QStringLiteral("CocheGrise"), false);
    EXPECT_EQ(objet->GetTexteRemplacement(grise), QStringLiteral("(X)"));
    TGraphic* rouge = objet->GetImage(nullptr, QStringLiteral("Rouge"), false);
    objet->SetTexteRemplacement(QStringLiteral("R"), QStringLiteral("Rouge"), nullptr);
    EXPECT_TRUE(objet->GetTexteRemplacement(rouge).isEmpty()) << "recorded after the picture was cached";
}

TEST_F(Images, LaPurgeNeRetireQueLesVariantes)
{
    auto cache = NouveauRef<IGestionCacheImages, TGestionCacheImages>();
    EnregistrerVarianteDaltonien(TCVPngImage::Classe(), QStringLiteral("Bleu"));
    TGraphic* rouge = cache->GetImage(nullptr, QStringLiteral("Rouge"), false);
    EXPECT_EQ(Couleur(cache->GetImage(nullptr, QStringLiteral("Bleu"), false)), 0x0000FFu);
    SetModeDaltonien(true);
    cache->PurgerImagesDaltoniennes();
    EXPECT_EQ(cache->GetImage(nullptr, QStringLiteral("Rouge"), false), rouge);
    EXPECT_EQ(Couleur(cache->GetImage(nullptr, QStringLiteral("Bleu"), false)), 0xFFFF00u) << "reloaded in the new mode";
}

TEST_F(Images, ImageDuCacheParLeDictionnaire)
{
    auto cache = NouveauRef<IGestionCacheImages, TGestionCacheImages>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, cache);
    EXPECT_EQ(ImageDuCache(QStringLiteral("CocheVerte")), cache->GetImage(nullptr, QStringLiteral("CocheVerte"), false));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

TEST_F(Images, LeNomCourantNeRechargePas)
{
    TCVFlatBoutonImage bouton;
    bouton.SetNomImage(QStringLiteral("Rouge"));
    EXPECT_EQ(qRed(bouton.ImageCourante()->VersQImage().pixel(0, 0)), 255);
    Ecrire(QStringLiteral("Rouge"), Qt::blue, 8, 4);
    bouton.SetNomImage(QStringLiteral("Rouge"));
    EXPECT_EQ(qRed(bouton.ImageCourante()->VersQImage().pixel(0, 0)), 255) << "not loaded again";
}

TEST_F(Images, BitmapTransparentDepuisUnPng)
{
    QImage source(4, 4, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    source.setPixel(1, 1, qRgba(0, 0, 255, 255));
    TCVPngImage png;
    png.DeQImage(source);
    TBitmap bitmap;
    bitmap.Canvas()->Brush()->SetColor(clLime);
    png.InitTransparentBitmap(&bitmap, clFuchsia);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clFuchsia);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clBlue);
    EXPECT_EQ(bitmap.TransparentColor(), clFuchsia);
    EXPECT_EQ(bitmap.Canvas()->Brush()->Color(), clLime) << "the brush is given back";
}

TEST_F(Images, TexteEcritSurUneImage)
{
    TCVPngImage image;
    image.DeQImage(QImage(40, 20, QImage::Format_ARGB32));
    QImage transparente(40, 20, QImage::Format_ARGB32);
    transparente.fill(Qt::transparent);
    image.DeQImage(transparente);
    EcrireTexteSurImage(&image, QStringLiteral("12"), QStringLiteral("Arial"), 10, clBlack, {TFontStyle::fsBold});
    const QImage resultat = image.VersQImage();
    EXPECT_EQ(qAlpha(resultat.pixel(0, 0)), 0) << "the corners stay transparent";
    int encre = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            encre += qAlpha(resultat.pixel(x, y)) != 0;
    EXPECT_GT(encre, 0);
}

} // namespace

#include "CommunProduits/Affichage/CVCurseurs.h"
#include "CommunProduits/Affichage/CVFlatBoutonImage.h"

namespace {

TEST(LotDImages, LesImagesDuProgramme)
{
    AssurerApplication();
    auto cache = NouveauRef<TGestionCacheImages>();
    TGraphic* coche = cache->GetImage(nullptr, QStringLiteral("CocheVerte"), false);
    EXPECT_EQ(coche->Width(), 16);
    EXPECT_EQ(cache->GetTexteRemplacement(coche), QStringLiteral("X"));
    for (const char* nom : {"MonsieurFiche", "CroixFermeture", "AfficherMotDePasse"}) {
        std::unique_ptr<TGraphic, void (*)(TObject*)> bande(ChargerIcone(nullptr, QString::fromLatin1(nom)), Liberer);
        EXPECT_EQ(bande->Width(), 120) << nom;
        EXPECT_EQ(bande->Height(), 20) << nom;
    }
    TCVFlatBoutonImage bouton;
    bouton.SetNomImage(QStringLiteral("MonsieurFiche"));
    EXPECT_EQ(bouton.Width(), 20);
    EXPECT_EQ(bouton.Height(), 20);
}

TEST(LotDImages, LesQuaranteCurseurs)
{
    AssurerApplication();
    ChargerCurseurs();
    for (TCursor numero = 1; numero <= NombreCurseursProgramme; ++numero) {
        const QCursor c = CurseurQt(numero);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << numero;
        EXPECT_EQ(c.hotSpot(), QPoint(0, 0)) << numero;
    }
}

} // namespace
