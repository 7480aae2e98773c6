#include "app/core/ServicesApplication.h"

namespace {
constexpr int NombrePriorites = NombreValeursEnum<TypePrioriteServiceCalvern>();
constexpr int NombreListes = NombreValeursEnum<TypeDeclenchementServiceCalvern>() * NombrePriorites;

int IndiceListe(TypeDeclenchementServiceCalvern ADeclenchement, TypePrioriteServiceCalvern APriorite)
{
    return int(ADeclenchement) * NombrePriorites + int(APriorite);
}

bool MemeService(const Ref<IServiceCalvern>& A, const Ref<IServiceCalvern>& B)
{
    return A.Identite() == B.Identite();
}
} // namespace

bool TServiceCalvernNonReentrant::EntrerService()
{
    if (FCompteurEntrees != 0)
        return false;
    FCompteurEntrees = 1;
    return true;
}

TServicesApplication::TListe*& TServicesApplication::FListes()
{
    static TListe* listes = nullptr;
    return listes;
}

TServicesApplication::TListe* TServicesApplication::Listes()
{
    TListe*& l = FListes();
    if (!l) {
        l = new TListe[NombreListes];
        TClasseFinalisable::Enregistrer<TServicesApplication>();
    }
    return l;
}

void TServicesApplication::Finaliser()
{
    TListe*& l = FListes();
    TListe* anciennes = l;
    l = nullptr;
    delete[] anciennes;
}

bool TServicesApplication::Ajouter(const Ref<IServiceCalvern>& AService, TypeDeclenchementServiceCalvern ADeclenchement,
                                   TypePrioriteServiceCalvern APriorite, bool AActiver)
{
    TListe* listes = Listes();
    const bool deplace = Enlever(AService);
    listes[IndiceListe(ADeclenchement, APriorite)].append(AService);
    if (AActiver)
        AService->SetActif(true);
    return !deplace;
}

bool TServicesApplication::Enlever(const Ref<IServiceCalvern>& AService)
{
    TListe* listes = FListes();
    if (!listes)
        return false;
    bool enleve = false;
    for (int d = 0; d < NombreValeursEnum<TypeDeclenchementServiceCalvern>(); ++d)
        for (int p = 0; p < NombrePriorites; ++p) {
            TListe& l = listes[d * NombrePriorites + p];
            const auto it = std::find_if(l.begin(), l.end(), [&](const Ref<IServiceCalvern>& s) { return MemeService(s, AService); });
            if (it != l.end()) {
                l.erase(it);
                enleve = true;
                break;
            }
        }
    return enleve;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceCalvern ADeclenchement)
{
    Listes();
    bool resultat = true;
    for (int p = 0; p < NombrePriorites; ++p) {
        // A service added or removed during the pass counts from the next one;
        // the copy also keeps each service alive while it runs.
        const TListe instantane = FListes()[IndiceListe(ADeclenchement, TypePrioriteServiceCalvern(p))];
        for (const Ref<IServiceCalvern>& s : instantane) {
            if (!s->GetActif() || !s->EntrerService())
                continue;
            bool fini;
            try {
                fini = s->ExecuterService();
            } catch (...) {
                s->SortirService();
                throw;
            }
            s->SortirService();
            resultat = resultat && fini;
        }
    }
    return resultat;
}

void TServicesApplication::Arreter()
{
    const TListe* listes = Listes();
    for (int i = 0; i < NombreListes; ++i) {
        const TListe copie = listes[i];
        for (const Ref<IServiceCalvern>& s : copie)
            s->SetActif(false);
    }
}

Integer TServicesApplication::Nombre(TypeDeclenchementServiceCalvern ADeclenchement, TypePrioriteServiceCalvern APriorite)
{
    const TListe* listes = FListes();
    return listes ? Integer(listes[IndiceListe(ADeclenchement, APriorite)].size()) : 0;
}
