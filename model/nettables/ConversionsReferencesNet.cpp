#include "model/nettables/ConversionsReferencesNet.h"

#include "compat/rtl/Format.h"

namespace {

Ref<IResultat> Erreur(const QString& AMessage)
{
    return NouveauRef<IResultat, TErreur>(AMessage);
}

void AjouterSousEntete(const QString& AEntete, const Ref<IResultat>& AErreur, Ref<IResultat>& AResultat)
{
    if (!AResultat)
        AResultat = Erreur(AEntete);
    AResultat->AjouterResultat(AErreur.Get());
}

} // namespace

QString TexteArticleInexistant(const TXiClientServeur_* ATable)
{
    if (!ATable)
        return RS_ConversionsReferencesNet::STableInexistante;
    return Format(RS_ConversionsReferencesNet::SArticleInexistant, {ATable->ClassName()});
}

void AjouterErreurConversionDeserialisation(const TXiClientServeur_* ATableLue, const Ref<IResultat>& AErreur,
                                            Ref<IResultat>& AResultat)
{
    const QString table = ATableLue ? ATableLue->ClassName() : QString(RS_ConversionsReferencesNet::STableObsolete);
    AjouterSousEntete(Format(RS_ConversionsReferencesNet::SErreurDeserialisation, {table}), AErreur, AResultat);
}

void AjouterErreurConversionSerialisation(const TXiClientServeur_* ATableEcrite, const Ref<IResultat>& AErreur,
                                          Ref<IResultat>& AResultat)
{
    const QString table = ATableEcrite ? ATableEcrite->ClassName() : QString();
    AjouterSousEntete(Format(RS_ConversionsReferencesNet::SErreurSerialisation, {table}), AErreur, AResultat);
}

void SignalerIdentInexistant(const TXiClientServeur_* ATable, Cardinal AIdent, const TXiClientServeur_* ATableLue,
                             Ref<IResultat>& AResultat)
{
    const QString texte = Format(RS_ConversionsReferencesNet::SIdentInexistant, {TexteArticleInexistant(ATable), AIdent});
    AjouterErreurConversionDeserialisation(ATableLue, Erreur(texte), AResultat);
}

void SignalerNumeroInexistant(const TXiClientServeur_* ATable, Cardinal ANumero, const TXiClientServeur_* ATableEcrite,
                              Ref<IResultat>& AResultat)
{
    const QString texte = Format(RS_ConversionsReferencesNet::SNumeroInexistant, {TexteArticleInexistant(ATable), ANumero});
    AjouterErreurConversionSerialisation(ATableEcrite, Erreur(texte), AResultat);
}

Cardinal NumeroArticleDepuisIdent(TXiClientServeur_* ATable, Cardinal AIdent, bool AObligatoire,
                                  const TXiClientServeur_* ATableLue, Ref<IResultat>& AResultat, bool AAvecDefaut,
                                  Cardinal ADefaut)
{
    if (AIdent != 0 && ATable) {
        const Cardinal numero = ATable->ChercherParIdent(AIdent);
        if (numero != 0)
            return numero;
    }
    if (AIdent == 0 && !AObligatoire)
        return 0;
    if (AAvecDefaut)
        return ADefaut;
    SignalerIdentInexistant(ATable, AIdent, ATableLue, AResultat);
    return 0;
}

Cardinal IdentDepuisNumeroArticle(const TXiClientServeur_* ATable, Cardinal ANumero, bool AObligatoire,
                                  const TXiClientServeur_* ATableEcrite, Ref<IResultat>& AResultat, bool AAvecDefaut,
                                  Cardinal ADefaut)
{
    if (ANumero != 0 && ATable) {
        const Cardinal ident = ATable->GetIdent(ANumero);
        if (ident != 0)
            return ident;
    }
    if (ANumero == 0 && !AObligatoire)
        return 0;
    if (AAvecDefaut)
        return ADefaut;
    SignalerNumeroInexistant(ATable, ANumero, ATableEcrite, AResultat);
    return 0;
}
