#include "model/nettables/AdministreNet.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/Requetes_AdministreUtilisateur.h"


namespace {

struct Requetes
{
    TRequetesAdministreUtilisateur* R = nullptr;

    explicit Requetes(TNetXi* ANetTable)
    {
        TBaseXi* xi = ANetTable->NetBase()->BaseXi();
        auto* copies = xi ? xi->GetTable<TXiCopieUtilisateur>() : nullptr;
        auto* groupes = xi ? xi->GetTable<TXiCopieGroupeUtilisateur>() : nullptr;
        if (copies && groupes)
            R = Nouveau<TRequetesAdministreUtilisateur>(copies, groupes);
    }
    ~Requetes() { Liberer(R); }
    Requetes(const Requetes&) = delete;
    Requetes& operator=(const Requetes&) = delete;
};

} // namespace

void LireNetAdministre(TNetXi* ANetTable, const TypeNetAdministre& ANet, TypeAdministre& AAdministre, Ref<IResultat>& AResultat)
{
    AAdministre = TypeAdministre();
    Requetes requetes(ANetTable);
    if (!requetes.R) {
        AjouterErreurConversionDeserialisation(ANetTable->Xi(), NouveauRef<IResultat, TErreur>(TexteArticleInexistant(nullptr)), AResultat);
        return;
    }
    if (const Ref<IErreur> erreur = requetes.R->NetVersAdministre(ANet, AAdministre))
        AjouterErreurConversionDeserialisation(ANetTable->Xi(), Ref<IResultat>(erreur.Get()), AResultat);
}

void EcrireNetAdministre(TNetXi* ANetTable, const TypeAdministre& AAdministre, TypeNetAdministre& ANet, Ref<IResultat>& AResultat)
{
    ANet = TypeNetAdministre();
    Requetes requetes(ANetTable);
    if (!requetes.R) {
        AjouterErreurConversionSerialisation(ANetTable->Xi(), NouveauRef<IResultat, TErreur>(TexteArticleInexistant(nullptr)), AResultat);
        return;
    }
    if (const Ref<IErreur> erreur = requetes.R->AdministreVersNet(AAdministre, ANet))
        AjouterErreurConversionSerialisation(ANetTable->Xi(), Ref<IResultat>(erreur.Get()), AResultat);
}
