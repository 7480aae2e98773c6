#include "transport/orders/CommunicationIp.h"

#include "platform/ChiffrementClientServeur.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace OrdresReseau;

namespace {

// A communication object whose wire is a list of frames and whose reports
// are kept.
class TCommunicationEssai : public TCommunicationIp
{
    CV_CLASSE(TCommunicationEssai, TCommunicationIp)

    TCommunicationEssai()
    {
        DefinirOrdreReseau(cEnvoyerOrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"), cTailleEnteteRelais,
                           0xFFFFFFFF, TypeTraitementOrdre::De<&TCommunicationEssai::TraiterOrdreRelaye>(this));
        DefinirOrdreReseau(cEnvoyerIdentConnexion, QStringLiteral("CM_ENVOYER_IDENT_CONNEXION"), 8, 16,
                           TypeTraitementOrdre::De<&TCommunicationEssai::Recevoir>(this));
        ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TCommunicationEssai::Relaye>(this);
        TraceFormatEchanges = [this](const QString& l) { Traces.append(l); };
        InitialiserInfosFlux(Flux);
        Activer(true);
    }

    QList<QByteArray> Emises;
    QStringList Rapports;
    QStringList Traces;
    QList<QPair<Cardinal, QByteArray>> Recus;
    QList<QPair<Integer, QByteArray>> Relayes;
    TypeInfosFluxDonnees Flux;

protected:
    void SignalerMauvaisFormat(Integer, const TypeAdresseDistante&, const QString&, const QString& ARaison) override
    {
        Rapports.append(ARaison);
    }
    void EmettreTrame(const TypeInfosEchange&, QByteArray& ATrame, Byte) override { Emises.append(ATrame); }
    bool GetFormatFlux(Integer, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat) override
    {
        AFormat = FormatDe(Flux, ASens);
        return true;
    }
    bool RecevoirHostServeur(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal AOrdre, const Byte* AParametres,
                             Cardinal ATaille) override
    {
        Recus.append({AOrdre, QByteArray(reinterpret_cast<const char*>(AParametres), ATaille)});
        return true;
    }

private:
    bool Recevoir(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal AOrdre, const Byte* AParametres,
                  Cardinal ATaille)
    {
        Recus.append({AOrdre, QByteArray(reinterpret_cast<const char*>(AParametres), ATaille)});
        return true;
    }
    void Relaye(TObject*, const TypeAdresseDistante&, const TypeInfosEchange&, Integer AAutorisations, QByteArray& AOrdre)
    {
        Relayes.append({AAutorisations, AOrdre});
    }
};

QByteArray Hex(const char* ATexte) { return QByteArray::fromHex(ATexte); }

// A compressed frame of one order, with its header bytes replaceable.
QByteArray Trame(Cardinal AOrdre, const QByteArray& AParametres, Integer AIdent = 5)
{
    QByteArray paquet = Trames::EntetePaquet(1, AOrdre, TypeInfosEchange::De(AIdent, TypeGenreEchange::GE_Unique),
                                             Cardinal(AParametres.size()));
    paquet.append(AParametres);
    return Trames::CompresserPaquet(1, paquet);
}

QByteArray Inflee(const QByteArray& ATrame)
{
    QByteArray paquet;
    EXPECT_EQ(Byte(ATrame[1]), 1);
    EXPECT_EQ(Trames::LireCardinal(ATrame.constData() + 2), Cardinal(ATrame.size() - 6));
    EXPECT_TRUE(Trames::Inflater(ATrame.constData() + 6, Cardinal(ATrame.size() - 6), paquet));
    return paquet;
}

class OrdresReseau : public ::testing::Test
{
protected:
    void TearDown() override { Liberer(FComm); }

    void Recevoir(const QByteArray& AOctets)
    {
        FBuffer->Put(AOctets);
        FComm->TraiterReception(FBuffer, TypeAdresseDistante(), QString(), 0);
    }

    TCommunicationEssai* FComm = Nouveau<TCommunicationEssai>();
    std::shared_ptr<TBufferDynamique> FBuffer{Nouveau<TBufferDynamique>(), [](TBufferDynamique* b) { Liberer(b); }};
};

// ---------------------------------------------------------------------------
// Byte layouts.

TEST_F(OrdresReseau, OrderPacketsHaveTheirGoldenBytes)
{
    const TypeInfosEchange infos = TypeInfosEchange::De(0x12345678, TypeGenreEchange::GE_Unique);
    struct Cas
    {
        const char* Nom;
        Cardinal Ordre;
        QByteArray Parametres;
        const char* Paquet;
    };
    const Cas cas[] = {
        {"heartbeat", 0, {}, "0100" "00000000" "78563412" "02" "00000000"},
        {"order 6", 6, "<?x", "0100" "06000000" "78563412" "02" "03000000" "3c3f78"},
        {"identifiers, 8 bytes", 0x110002, Hex("0000000007000000"),
         "0100" "02001100" "78563412" "02" "08000000" "0000000007000000"},
        {"identifiers, 16 bytes", 0x110002, Hex("01000000020000000300000004000000"),
         "0100" "02001100" "78563412" "02" "10000000" "01000000020000000300000004000000"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FComm->Emises.clear();
        if (c.Parametres.isEmpty())
            FComm->EnvoyerOrdre(infos, c.Ordre, 1);
        else
            FComm->EnvoyerOrdreRecord(infos, c.Ordre, c.Parametres.constData(), Cardinal(c.Parametres.size()), 1);
        ASSERT_EQ(FComm->Emises.size(), 1);
        EXPECT_EQ(Inflee(FComm->Emises.first()).toHex(), Hex(c.Paquet).toHex());
    }
}

TEST_F(OrdresReseau, AStoredBlockFrameIsReadByTheReader)
{
    // zlib header 78 01, one final stored block of 15 bytes, Adler-32.
    const QByteArray trame = Hex("01011a000000" "7801" "010f00f0ff" "010000000000000000000200000000" "00280004");
    Trames::TypePaquet paquet;
    ASSERT_TRUE(Trames::DecoderPaquet(trame.constData() + 6, Cardinal(trame.size() - 6), paquet));
    EXPECT_EQ(paquet.OrdreID, 0u);
    EXPECT_EQ(paquet.InfosEchange.Genre, TypeGenreEchange::GE_Unique);
    Recevoir(trame);
    EXPECT_TRUE(FComm->Rapports.isEmpty());
    EXPECT_TRUE(FBuffer->EstVide());
}

TEST_F(OrdresReseau, RelayHeaderCarriesVersionExchangeAuthorisationsAndLength)
{
    QByteArray ordre("ORDRE");
    FComm->EmettreOrdreReseau(TypeInfosEchange::De(9, TypeGenreEchange::GE_Unique), 0x800, ordre, 2);
    EXPECT_TRUE(ordre.isEmpty());
    const QByteArray paquet = Inflee(FComm->Emises.last());
    ASSERT_EQ(paquet.size(), 15 + 277 + 5);
    EXPECT_EQ(paquet.left(15).toHex(), Hex("0200" "03000700" "09000000" "02" "1a010000").toHex());
    const QByteArray relais = paquet.mid(15, 277);
    EXPECT_EQ(relais.left(7).toHex(), Hex("0200" "09000000" "02").toHex());
    EXPECT_EQ(relais.mid(7, 258), QByteArray(258, '\0'));
    EXPECT_EQ(relais.mid(265, 12).toHex(), Hex("00080000" "00000000" "05000000").toHex());
    EXPECT_EQ(paquet.mid(292), "ORDRE");
}

TEST_F(OrdresReseau, PiecesGoOutAsHeaderThenLastToFirst)
{
    QList<QByteArray> pieces{"A", "B"};
    FComm->EnvoyerOrdre(TypeInfosEchange(), 0x42, pieces, 1);
    EXPECT_TRUE(pieces.isEmpty());
    EXPECT_EQ(Inflee(FComm->Emises.last()).mid(15), "BA");
}

TEST_F(OrdresReseau, ABadVersionSendsNothing)
{
    QList<QByteArray> pieces{"A"};
    FComm->EnvoyerOrdre(TypeInfosEchange(), 0x42, pieces, 3);
    EXPECT_TRUE(FComm->Emises.isEmpty());
    EXPECT_THROW(FComm->EnvoyerOrdre(TypeInfosEchange(), 0, 0), EMauvaiseVersionPaquet);
    EXPECT_TRUE(FComm->Emises.isEmpty());
}

TEST_F(OrdresReseau, EncipheredFrameWrapsTheWholeCompressedFrame)
{
    FComm->EnvoyerOrdre(TypeInfosEchange(), 0, 1);
    const QByteArray compressee = FComm->Emises.last();
    TypeFormatFluxDonnees format{QStringLiteral("clé de session"), TypeGenreFormatDonnees::GFD_Cryptees, 0};
    const QByteArray chiffree = FComm->ChiffrerTrame(2, compressee, format);
    ASSERT_GT(chiffree.size(), 6);
    EXPECT_EQ(chiffree.left(2).toHex(), "0202");
    EXPECT_EQ(Trames::LireCardinal(chiffree.constData() + 2),
              TChiffreurClientServeur::TailleApresChiffrement(Cardinal(compressee.size())));
    EXPECT_EQ(Cardinal(chiffree.size() - 6), Trames::LireCardinal(chiffree.constData() + 2));
    QByteArray interieur;
    ASSERT_TRUE(Trames::DechiffrerTrame(chiffree.constData() + 6, Cardinal(chiffree.size() - 6), format.Cle, interieur));
    EXPECT_EQ(interieur, compressee.mid(6));
    format.Genre = TypeGenreFormatDonnees::GFD_EnClair;
    EXPECT_TRUE(FComm->ChiffrerTrame(1, compressee, format).isEmpty());
}

TEST_F(OrdresReseau, OrderBoundsAreCappedAndUnknownOrdersNamedInHex)
{
    TypeOrdreReseau definition;
    ASSERT_TRUE(FComm->ChercherOrdreReseau(cEnvoyerOrdreReseau, definition));
    EXPECT_EQ(definition.TailleMax, 0xC800000u);
    EXPECT_EQ(FComm->StrOrdreReseau(0xA0001), "a0001");
    EXPECT_EQ(FComm->StrOrdreReseau(6), "CM_ENVOYER_HOST");
}

TEST(Inflation, IsCappedWhateverTheStreamClaims)
{
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray trame = Trames::CompresserPaquet(1, zeros, 9);
    QByteArray sortie;
    EXPECT_LT(trame.size(), 4096);
    EXPECT_FALSE(Trames::Inflater(trame.constData() + 6, Cardinal(trame.size() - 6), sortie, 1 << 16));
    EXPECT_TRUE(sortie.isEmpty());
    EXPECT_TRUE(Trames::Inflater(trame.constData() + 6, Cardinal(trame.size() - 6), sortie, 1 << 20));
    EXPECT_EQ(sortie, zeros);
    // Truncated stream, trailing bytes.
    EXPECT_FALSE(Trames::Inflater(trame.constData() + 6, Cardinal(trame.size() - 7), sortie));
    const QByteArray suivi = trame.mid(6) + "x";
    EXPECT_FALSE(Trames::Inflater(suivi.constData(), Cardinal(suivi.size()), sortie));
}

// ---------------------------------------------------------------------------
// The reader.

TEST_F(OrdresReseau, AFrameSplitOverReadsIsTakenWithItsLastByte)
{
    const QByteArray trame = Trame(cEnvoyerIdentConnexion, QByteArray(8, '\1'));
    for (int i = 0; i < trame.size() - 1; ++i) {
        Recevoir(trame.mid(i, 1));
        ASSERT_EQ(FBuffer->Size(), Cardinal(i + 1));
    }
    EXPECT_TRUE(FComm->Recus.isEmpty());
    Recevoir(trame.right(1));
    ASSERT_EQ(FComm->Recus.size(), 1);
    EXPECT_TRUE(FBuffer->EstVide());
}

TEST_F(OrdresReseau, TwoFramesAndAHalfDispatchTwoInOrder)
{
    const QByteArray un = Trame(cEnvoyerIdentConnexion, QByteArray(8, '\1'));
    const QByteArray deux = Trame(cEnvoyerIdentConnexion, QByteArray(16, '\2'));
    const QByteArray trois = Trame(cEnvoyerIdentConnexion, QByteArray(12, '\3'));
    Recevoir(un + deux + trois.left(10));
    ASSERT_EQ(FComm->Recus.size(), 2);
    EXPECT_EQ(FComm->Recus[0].second, QByteArray(8, '\1'));
    EXPECT_EQ(FComm->Recus[1].second, QByteArray(16, '\2'));
    EXPECT_EQ(FBuffer->Size(), 10u);
    Recevoir(trois.mid(10));
    ASSERT_EQ(FComm->Recus.size(), 3);
}

TEST_F(OrdresReseau, BadHeadersAreReportedAndClearTheBuffer)
{
    const QByteArray bonne = Trame(cEnvoyerIdentConnexion, QByteArray(8, '\1'));
    struct Cas
    {
        const char* Nom;
        QByteArray Entete;
        QString Rapport;
    };
    const Cas cas[] = {
        {"version 0", Hex("0001"), QStringLiteral("Version 0 non supportée")},
        {"version 3", Hex("0301"), QStringLiteral("Version 3 non supportée")},
        {"format 3", Hex("0103"), QStringLiteral("Format 3 inconnu")},
        {"length C800001", Hex("01010100800c"), QStringLiteral("Taille erronée !")},
        {"length C800001 enciphered", Hex("01020100800c"), QStringLiteral("Taille erronée !")},
        {"negative length", Hex("0101ffffffff"), QStringLiteral("Taille erronée !")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FComm->Rapports.clear();
        FComm->Recus.clear();
        Recevoir(c.Entete + QByteArray(8, 'x') + bonne);
        EXPECT_EQ(FComm->Rapports, QStringList{c.Rapport});
        EXPECT_TRUE(FComm->Recus.isEmpty());
        EXPECT_TRUE(FBuffer->EstVide());
    }
}

TEST_F(OrdresReseau, AnEmptyFrameIsReportedAndDoesNotBlockTheNext)
{
    Recevoir(Hex("010100000000") + Trame(cEnvoyerIdentConnexion, QByteArray(8, '\1')));
    EXPECT_EQ(FComm->Rapports, QStringList{QStringLiteral("Trame vide")});
    EXPECT_EQ(FComm->Recus.size(), 1);
    EXPECT_TRUE(FBuffer->EstVide());
}

TEST_F(OrdresReseau, EncipheredFrameWhileCompressedIsExpectedIsRefused)
{
    const TypeFormatFluxDonnees chiffre{QStringLiteral("k"), TypeGenreFormatDonnees::GFD_Cryptees, 0};
    const QByteArray trame = FComm->ChiffrerTrame(1, Trame(cEnvoyerIdentConnexion, QByteArray(8, '\1')), chiffre);
    Recevoir(trame + Trame(cEnvoyerIdentConnexion, QByteArray(8, '\2')));
    EXPECT_EQ(FComm->Rapports, QStringList{QStringLiteral("Impossible de déchiffrer les données reçues")});
    ASSERT_EQ(FComm->Recus.size(), 1);
    EXPECT_EQ(FComm->Recus[0].second, QByteArray(8, '\2'));
    EXPECT_TRUE(FComm->Traces.contains(
        QStringLiteral("Changement de format. Format attendu : GFD_Zippees ; format reçu : GFD_Cryptees")));

    // Enciphered reception: enciphered frames with the right key and plain
    // compressed frames both pass; a wrong key is refused.
    FComm->Rapports.clear();
    FormatDe(FComm->Flux, TypeSensCommunication::SC_Reception) = chiffre;
    Recevoir(trame + Trame(cEnvoyerIdentConnexion, QByteArray(8, '\3')));
    EXPECT_TRUE(FComm->Rapports.isEmpty());
    ASSERT_EQ(FComm->Recus.size(), 3);
    FormatDe(FComm->Flux, TypeSensCommunication::SC_Reception).Cle = QStringLiteral("autre");
    Recevoir(trame);
    EXPECT_EQ(FComm->Rapports, QStringList{QStringLiteral("Impossible de déchiffrer les données reçues")});
}

TEST_F(OrdresReseau, OrdersAreCheckedAgainstTheirBounds)
{
    struct Cas
    {
        Cardinal Ordre;
        int Taille;
        QString Rapport; // empty: none
        bool Recu;
    };
    const Cas cas[] = {
        {cEnvoyerIdentConnexion, 7,
         QStringLiteral("Taille erronée (7 hors de [8,16])pour ordre CM_ENVOYER_IDENT_CONNEXION (0x110002)"), false},
        {cEnvoyerIdentConnexion, 12, {}, true},
        {cEnvoyerIdentConnexion, 17,
         QStringLiteral("Taille erronée (17 hors de [8,16])pour ordre CM_ENVOYER_IDENT_CONNEXION (0x110002)"), false},
        {3, 0, {}, false},
        {0xA0001, 4, {}, false},
        {5, 0, QStringLiteral("Ordre réseau (0x5) non trouvé"), false},
        {0, 4, QStringLiteral("Heart bit avec paramètres (taille paramètres = 4)"), false},
        {0, 0, {}, false},
        {6, 9, QStringLiteral("Taille erronée (9 hors de [10,102400])pour ordre CM_ENVOYER_HOST (0x6)"), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Ordre);
        SCOPED_TRACE(c.Taille);
        FComm->Rapports.clear();
        FComm->Recus.clear();
        Recevoir(Trame(c.Ordre, QByteArray(c.Taille, 'p')));
        EXPECT_EQ(FComm->Rapports, c.Rapport.isEmpty() ? QStringList() : QStringList{c.Rapport});
        EXPECT_EQ(FComm->Recus.size(), c.Recu ? 1 : 0);
        EXPECT_TRUE(FBuffer->EstVide());
    }
}

TEST_F(OrdresReseau, RelayOrdersReachTheOwnerOnlyWhenWellFormed)
{
    QByteArray ordre("serialise");
    FComm->EmettreOrdreReseau(TypeInfosEchange::De(4, TypeGenreEchange::GE_Unique), 0x800, ordre, 1);
    Recevoir(FComm->Emises.last());
    ASSERT_EQ(FComm->Relayes.size(), 1);
    EXPECT_EQ(FComm->Relayes[0].first, 0x800);
    EXPECT_EQ(FComm->Relayes[0].second, "serialise");

    QByteArray relais = Trames::EnteteRelais(1, TypeInfosEchange(), 0, 10) + "court";
    struct Cas
    {
        const char* Nom;
        QByteArray Parametres;
    };
    QByteArray version3 = Trames::EnteteRelais(1, TypeInfosEchange(), 0, 2) + "ok";
    version3[0] = 3;
    const Cas cas[] = {{"N beyond the parameters", relais}, {"version 3", version3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FComm->Relayes.clear();
        const QByteArray trame = Trame(cEnvoyerOrdreReseau, c.Parametres);
        Recevoir(trame + trame);
        EXPECT_TRUE(FComm->Relayes.isEmpty());
        // The handler's failure stops the reader for this read: the second
        // frame waits.
        EXPECT_EQ(FBuffer->Size(), Cardinal(trame.size()));
        FBuffer->Clear();
    }
}

} // namespace
