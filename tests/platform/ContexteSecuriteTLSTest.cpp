#include "platform/ContexteSecuriteTLS.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

Ref<IContexteSecuriteTLS> Contexte()
{
    return CreerContexteSecuriteTLS(CreerIdentificationTLSClient(QStringLiteral("localhost")));
}

QString MessageEtat(int AEtat)
{
    return QStringLiteral("L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est "
                          "pas dans l'état attendu (%1).")
        .arg(AEtat);
}

TEST(ContexteSecuriteTLS, TerminerPendantLaNegociationLeveEtAbandonne)
{
    Ref<IContexteSecuriteTLS> c = Contexte();
    c->Terminer(); // state 0: nothing
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Initial);
    c->DemarrerNegociation();
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Negociation);
    try {
        c->Terminer();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), MessageEtat(1));
    }
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
    EXPECT_TRUE(c->ExtraireDonneesAEnvoyer().isEmpty());
    c->Terminer(); // state 5: nothing
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
}

TEST(ContexteSecuriteTLS, PremierMessageEtEtatsRefuses)
{
    Ref<IContexteSecuriteTLS> c = Contexte();
    try {
        c->Chiffrer("x");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), MessageEtat(0));
    }
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
    EXPECT_THROW(c->DemarrerNegociation(), Exception);

    Ref<IContexteSecuriteTLS> d = Contexte();
    d->DemarrerNegociation();
    const QByteArray bonjour = d->ExtraireDonneesAEnvoyer();
    ASSERT_GT(bonjour.size(), 5);
    EXPECT_EQ(bonjour[0], char(0x16)); // a handshake record
    EXPECT_TRUE(d->TraiterDonneesRecues(QByteArray()));
    // What no server would say ends the exchange.
    EXPECT_THROW(d->TraiterDonneesRecues(QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n")), Exception);
    EXPECT_EQ(d->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
    EXPECT_TRUE(d->ExtraireDonneesAEnvoyer().isEmpty());
}

TEST(ContexteSecuriteTLS, NomDeServeurVideRefuse)
{
    Ref<IContexteSecuriteTLS> c = CreerContexteSecuriteTLS(CreerIdentificationTLSClient(QString()));
    EXPECT_THROW(c->DemarrerNegociation(), Exception);
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
}

} // namespace
